#include "support/TestRegistry.h"

#include "platform/money/Valuta.h"

#include <QTest>

class tst_Valuta : public QObject
{
    Q_OBJECT

private slots:
    void arrotondamentoAlCentesimo_data()
    {
        QTest::addColumn<qint64>("decimillesimi");
        QTest::addColumn<qint64>("atteso");
        QTest::newRow("down") << qint64(12349) << qint64(12300);
        QTest::newRow("half up") << qint64(12350) << qint64(12400);
        QTest::newRow("negative half away") << qint64(-12350) << qint64(-12400);
        QTest::newRow("negative down") << qint64(-12349) << qint64(-12300);
        QTest::newRow("exact") << qint64(-500) << qint64(-500);
        QTest::newRow("zero") << qint64(0) << qint64(0);
    }
    void arrotondamentoAlCentesimo()
    {
        QFETCH(qint64, decimillesimi);
        QFETCH(qint64, atteso);
        QCOMPARE(Valuta::daDecimillesimi(decimillesimi).arrotondataAlCentesimo().decimillesimi(), atteso);
    }

    void prodottiEConversioni()
    {
        QCOMPARE(Valuta::daEuro(100).per(0.22), Valuta::daEuro(22));
        QCOMPARE(Valuta::daCentesimi(1999).per(3), Valuta::daCentesimi(5997));
        QCOMPARE(Valuta::daDecimillesimi(5).per(0.5), Valuta::daDecimillesimi(3)); // 2.5 → 3, half away
        QCOMPARE(Valuta::daDecimillesimi(-5).per(0.5), Valuta::daDecimillesimi(-3));
        QCOMPARE(Valuta::daDouble(1234.56785), Valuta::daDecimillesimi(12345679));
        QCOMPARE(Valuta::daDouble(-0.00005), Valuta::daDecimillesimi(-1));
        QCOMPARE(Valuta::daEuro(3) - Valuta::daCentesimi(50), Valuta::daCentesimi(250));
        QVERIFY(Valuta::daCentesimi(-1) < Valuta());
    }
};

QV_REGISTER_TEST(tst_Valuta);
#include "tst_Valuta.moc"
