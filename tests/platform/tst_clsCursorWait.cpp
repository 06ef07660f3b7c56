#include "support/TestRegistry.h"

#include "platform/interaction/clsCursorWait.h"

#include <QApplication>
#include <QTest>

namespace {
bool clessidra()
{
    return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}
} // namespace

class tst_clsCursorWait : public QObject
{
    Q_OBJECT

private slots:
    void clessidraFinoAlRilascio()
    {
        QVERIFY(!QApplication::overrideCursor());
        {
            clsCursorWait attesa;
            QVERIFY(clessidra());
        }
        QVERIFY(!QApplication::overrideCursor());
    }

    // Any release brings the normal pointer back, even with an outer one still alive.
    void annidateIlRilascioInternoRipristina()
    {
        {
            clsCursorWait esterna;
            {
                clsCursorWait interna;
                QVERIFY(clessidra());
            }
            QVERIFY(!QApplication::overrideCursor());
            clsCursorWait ancora; // later work shows it again
            QVERIFY(clessidra());
        }
        QVERIFY(!QApplication::overrideCursor()); // and nothing is left on Qt's cursor stack
    }
};

QV_REGISTER_TEST(tst_clsCursorWait);
#include "tst_clsCursorWait.moc"
