/*
 * Opens the schedule or the invoice summary in a main window 1600 or 900 px wide, after
 * lengthening a customer name and a payment mode in the fixture. The test then measures the
 * window's frame against the MDI area's viewport. At 900 px the frame must fill the area and the
 * list's columns must run past its view. At 1600 px the frame must stay narrower than the area, no
 * text in the window may be cut, and every column must fit.
 */
#include "AmbienteScadenzario.h"
#include "support/TestiTagliati.h"
#include "support/TestRegistry.h"

#include "core/data/modMain.h"
#include "schedule/frmResoconto.h"
#include "schedule/frmScadenze.h"

#include <QAbstractItemView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace testsupport;

// The schedule and the invoice summary open wide enough for every column of their list, heading and
// values whole, on a fixture of long names; in an area narrower than that, as wide as the area.
class tst_LarghezzaFinestre : public QObject
{
    Q_OBJECT

private slots:
    void apronoLargheQuantoLeColonne_data()
    {
        QTest::addColumn<bool>("resoconto");
        QTest::addColumn<int>("larghezzaPrincipale");
        QTest::addRow("schedule, a wide main window") << false << 1600;
        QTest::addRow("schedule, a narrower main window") << false << 900;
        QTest::addRow("summary, a wide main window") << true << 1600;
        QTest::addRow("summary, a narrower main window") << true << 900;
    }
    void apronoLargheQuantoLeColonne()
    {
        QFETCH(bool, resoconto);
        QFETCH(int, larghezzaPrincipale);
        AmbienteScadenzario ambiente;
        // The size is set before either window opens, so the width the frame is given on opening
        // is measured against this area.
        ambiente.principale.finestra->resize(larghezzaPrincipale, 1000);
        // The doubled quote escapes the apostrophe in SQL, so the stored name reads SOCIETA'
        // AGRICOLA…; both updates put long texts in the columns that show customer 1 and invoice
        // 1.
        modMain::ConnessioneDB().esegui(
            QStringLiteral("UPDATE Clienti SET Cliente = 'SOCIETA'' AGRICOLA COOPERATIVA VALLE DEL SERCHIO SRL' WHERE IDCliente = 1"), {});
        modMain::ConnessioneDB().esegui(
            QStringLiteral("UPDATE Fatture SET ModalitaPagamento = 'RIMESSA DIRETTA VISTA FATTURA FINE MESE' WHERE IDFattura = 1"), {});
        QWidget *finestra = resoconto ? static_cast<QWidget *>(ambiente.apri<frmResoconto>("mnuResoconto"))
                                      : ambiente.apri<frmScadenze>("mnuScadenzario");
        QVERIFY(finestra);
        // Opening the window must leave its frame as the active subwindow; the next line checks
        // that.
        QMdiSubWindow *cornice = ambiente.principale.area->activeSubWindow();
        QCOMPARE(cornice->widget(), finestra);
        const auto *elenco = resoconto ? controllo<QAbstractItemView>(finestra, QStringLiteral("lvwDettaglio"))
                                       : controllo<QAbstractItemView>(finestra, QStringLiteral("Griglia"));
        // The viewport's width is what a subwindow can fill, which is less than the main window's
        // 900 or 1600.
        const int area = ambiente.principale.area->viewport()->width();
        // The 900 rows take this branch and the 1600 rows the one below.
        if (larghezzaPrincipale < 1000) {
            // The columns need more: the window takes the whole width, and they scroll sideways.
            QVERIFY(colonneOltreLaVista(elenco));
            QCOMPARE(cornice->width(), area);
            return;
        }
        // The bound is strict: a window fitted to its columns must not have been stretched to the
        // whole area.
        QVERIFY2(cornice->width() < area, qPrintable(QStringLiteral("%1 px in an area of %2").arg(cornice->width()).arg(area)));
        // Joining with " | " makes a failure list every cut text; an empty string means none was
        // cut.
        QCOMPARE(testiTagliati(finestra).join(QStringLiteral(" | ")), QString());
        QVERIFY(!colonneOltreLaVista(elenco));
    }
};

QV_REGISTER_TEST(tst_LarghezzaFinestre);
#include "tst_LarghezzaFinestre.moc"
