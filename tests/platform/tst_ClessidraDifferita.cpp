#include "support/TestRegistry.h"

#include "platform/interaction/ClessidraDifferita.h"

#include <QApplication>
#include <QTest>

#include <thread>

namespace {
bool clessidra()
{
    return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

void passi(ClessidraDifferita &attesa, int quanti)
{
    for (int i = 0; i < quanti; ++i)
        attesa.passo();
}
} // namespace

class tst_ClessidraDifferita : public QObject
{
    Q_OBJECT

private slots:
    // Work over before the wait shows nothing, however many its steps.
    void lavoroBreveSenzaClessidra()
    {
        {
            ClessidraDifferita attesa(60000);
            passi(attesa, 100000);
            attesa.controlla();
            QVERIFY(!attesa.mostrata());
            QVERIFY(!QApplication::overrideCursor());
        }
        QVERIFY(!QApplication::overrideCursor());
    }

    // Past the wait, the steps or a check bring it up, and it goes when the work ends.
    void lavoroLungoConClessidra_data()
    {
        QTest::addColumn<bool>("conPassi");
        QTest::newRow("steps") << true;
        QTest::newRow("check") << false;
    }
    void lavoroLungoConClessidra()
    {
        QFETCH(bool, conPassi);
        {
            ClessidraDifferita attesa(20);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            QVERIFY(!clessidra()); // only the work's own calls look at the clock
            if (conPassi)
                passi(attesa, 1000);
            else
                attesa.controlla();
            QVERIFY(attesa.mostrata());
            QVERIFY(clessidra());
            attesa.termina();
            QVERIFY(!QApplication::overrideCursor());
            attesa.controlla(); // may come up again for later work
            QVERIFY(clessidra());
        }
        QVERIFY(!QApplication::overrideCursor()); // gone with it
    }
};

QV_REGISTER_TEST(tst_ClessidraDifferita);
#include "tst_ClessidraDifferita.moc"
