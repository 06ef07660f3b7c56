#include "support/TestRegistry.h"

#include "platform/ui/CarattereFisso.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

namespace {

// What text in columns needs: every character a heading or a description may hold advances as far.
bool unaSolaLarghezza(const QFont &carattere)
{
    const QFontMetricsF metriche(carattere);
    const qreal passo = metriche.horizontalAdvance(QLatin1Char('0'));
    QString caratteri = QStringLiteral("àèéìòùÀÈÉÌÒÙ");
    for (char c = ' '; c <= '~'; ++c)
        caratteri += QLatin1Char(c);
    for (const QChar c : caratteri)
        if (qAbs(metriche.horizontalAdvance(c) - passo) >= 0.02)
            return false;
    return passo > 0;
}

} // namespace

class tst_CarattereFisso : public QObject
{
    Q_OBJECT

private slots:
    // Whatever is asked for, the font given has characters of one width and the size asked for; a
    // font that already has them is kept as it is.
    void caratteriDiUnaLarghezza_data()
    {
        QTest::addColumn<QFont>("richiesto");
        QTest::addColumn<bool>("proporzionale");
        QFont generale = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        generale.setPointSize(13);
        QFont courier(QStringLiteral("Courier New"), 10);
        courier.setStyleHint(QFont::TypeWriter);
        QTest::newRow("the system's fixed font") << QFontDatabase::systemFont(QFontDatabase::FixedFont) << false;
        QTest::newRow("Courier New, as the windows name it") << courier << false;
        QTest::newRow("a proportional font") << generale << true;
    }
    void caratteriDiUnaLarghezza()
    {
        QFETCH(QFont, richiesto);
        QFETCH(bool, proporzionale);
        const bool giaFisso = unaSolaLarghezza(richiesto);
        if (proporzionale && giaFisso)
            QSKIP("this machine's general font has characters of one width");
        QCOMPARE(ui::caratteriStessaLarghezza(richiesto), giaFisso);
        const QFont dato = ui::carattereAPassoFisso(richiesto);
        QVERIFY2(unaSolaLarghezza(dato), qPrintable(QFontInfo(dato).family()));
        QCOMPARE(dato.pointSizeF(), richiesto.pointSizeF());
        if (giaFisso)
            QCOMPARE(dato, richiesto);
    }
};

QV_REGISTER_TEST(tst_CarattereFisso);
#include "tst_CarattereFisso.moc"
