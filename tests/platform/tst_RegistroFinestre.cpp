/*
 * Checks the registry of open windows. A widget counts as open when it is shown, hidden but not
 * closed, registered before it is shown, an MDI frame rather than its content, or a modal dialog
 * while it is up. The tests also cover how ui::apri opens a window as child, free or modal and
 * brings an existing instance of the same class forward. They cover the two-phase close as well,
 * where windows are asked before dialogs and nothing closes unless all agree. The helper widgets
 * below record or refuse close requests; registro() and aperte() are shortcuts to the registry
 * instance and its count.
 */
#include "support/FinestraPrincipale.h"
#include "support/FinestreAperte.h"
#include "support/TestRegistry.h"

#include "platform/ui/AperturaFinestre.h"
#include "platform/ui/RegistroFinestre.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// A window with its own close check, counting how often it was asked.
class FinestraConControllo : public QWidget
{
    Q_OBJECT
public:
    explicit FinestraConControllo(QWidget *genitore = nullptr) : QWidget(genitore) {}
    // When true the close event is refused, so the window stays open.
    bool rifiuta = false;
    // Counts close events, so a test can check how often the registry asked.
    int domande = 0;

protected:
    void closeEvent(QCloseEvent *evento) override
    {
        ++domande;
        // domande grows even when the close is refused.
        evento->setAccepted(!rifiuta);
    }
};

// A free dialog with a close check of its own.
class DialogoConControllo : public QDialog
{
    Q_OBJECT
public:
    explicit DialogoConControllo(QWidget *genitore = nullptr) : QDialog(genitore) {}
    // Refuses by default, so a test must clear the flag before the dialog can close.
    bool rifiuta = true;

protected:
    void closeEvent(QCloseEvent *evento) override
    {
        // Ignoring the event without calling QDialog::closeEvent leaves the dialog visible.
        if (rifiuta)
            evento->ignore();
        else
            QDialog::closeEvent(evento);
    }
};

// Has no behaviour of its own; it serves only as a class that ui::apri can open.
class AltraFinestra : public QWidget
{
    Q_OBJECT
public:
    explicit AltraFinestra(QWidget *genitore = nullptr) : QWidget(genitore) {}
};

class DialogoProva : public QDialog
{
    Q_OBJECT
public:
    explicit DialogoProva(QWidget *genitore = nullptr) : QDialog(genitore) {}
};

ui::RegistroFinestre &registro()
{
    return ui::RegistroFinestre::istanza();
}

int aperte()
{
    return int(registro().aperte().size());
}

} // namespace

using testsupport::FinestraPrincipale;

class tst_RegistroFinestre : public QObject
{
    Q_OBJECT

private slots:
    // Closing every window before and after each test keeps a stray window from one test counting
    // in the next.
    void init() { testsupport::chiudiFinestreAperte(); }
    void cleanup() { testsupport::chiudiFinestreAperte(); }

    void contaLeFinestreApertePureNascoste()
    {
        QCOMPARE(aperte(), 0);
        QWidget libera;
        libera.show();
        QCOMPARE(registro().aperte(), QList<QWidget *>({&libera}));
        libera.hide(); // hidden, not closed: still open
        QCOMPARE(aperte(), 1);
        // altreAperte(x) is true when an open window other than x exists; libera is the only one,
        // so passing it gives false.
        QVERIFY(registro().altreAperte(nullptr));
        QVERIFY(!registro().altreAperte(&libera));
        libera.show();
        libera.close();
        QCOMPARE(aperte(), 0);

        QWidget caricata; // made, never shown, registered by its opener
        registro().registra(&caricata);
        QCOMPARE(aperte(), 1);
        caricata.close(); // closing a hidden window: it no longer counts once the event loop has run
        QCoreApplication::processEvents();
        QCOMPARE(aperte(), 0);

        {
            // A window destroyed without being closed also leaves the registry.
            QWidget distrutta;
            distrutta.show();
            QCOMPARE(aperte(), 1);
        }
        QCOMPARE(aperte(), 0);
    }

    void menuETooltipNonSonoFinestre()
    {
        QWidget libera;
        libera.show();
        QMenu menu(&libera);
        menu.addAction(QStringLiteral("voce"));
        menu.popup(QPoint(10, 10));
        QVERIFY(menu.isVisible());
        // The visible popup menu does not count; only libera does.
        QCOMPARE(aperte(), 1);
        menu.close();
    }

    void dialogoModaleContaFinoAllaChiusura()
    {
        QWidget principale;
        principale.show();
        int durante = -1;
        // The zero-delay timer fires inside exec's event loop, so it sees the dialog while it is
        // modal and then closes it so that exec returns.
        QTimer::singleShot(0, this, [&] {
            durante = aperte();
            QApplication::activeModalWidget()->close();
        });
        DialogoProva dialogo(&principale);
        dialogo.exec();
        // 2 is the main window plus the dialog; once exec has returned only the main window
        // remains.
        QCOMPARE(durante, 2);
        QCOMPARE(aperte(), 1);
        dialogo.show();
        dialogo.accept();
        QCOMPARE(aperte(), 1);
    }

    void figliaContaUnaVoltaELaSuaChiusuraTogliendoLaCornice()
    {
        FinestraPrincipale principale;
        auto *figlia = ui::apri<AltraFinestra>(ui::ModoApertura::Figlia);
        QVERIFY(figlia);
        // In child mode the window is placed in a QMdiSubWindow, which becomes its parent widget.
        auto *cornice = qobject_cast<QMdiSubWindow *>(figlia->parentWidget());
        QVERIFY(cornice);
        QCOMPARE(principale.area->subWindowList().size(), 1);
        QCOMPARE(aperte(), 2); // the main window and the frame
        QVERIFY(registro().aperte().contains(cornice));

        cornice->hide();
        QCOMPARE(aperte(), 2); // hidden children count too
        cornice->show();

        // The QPointer turns null when the frame is deleted, showing that the frame was destroyed
        // and not only hidden.
        QPointer<QMdiSubWindow> guardia(cornice);
        figlia->close(); // the window closes itself: its frame goes with it
        QCOMPARE(aperte(), 1);
        // The frame's deletion is deferred; flushing DeferredDelete events makes it happen now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guardia);
        QCOMPARE(principale.area->subWindowList().size(), 0);
    }

    void unaSolaIstanzaPerClassePortataAvanti_data()
    {
        QTest::addColumn<int>("modo");
        // The mode travels through the data table as an int and is converted back with
        // ui::ModoApertura(modo).
        QTest::newRow("child") << int(ui::ModoApertura::Figlia);
        QTest::newRow("free") << int(ui::ModoApertura::Libera);
    }
    void unaSolaIstanzaPerClassePortataAvanti()
    {
        QFETCH(int, modo);
        FinestraPrincipale principale;
        const auto apertura = ui::ModoApertura(modo);
        QWidget *prima = ui::apri<AltraFinestra>(apertura);
        QWidget *altra = ui::apri<FinestraConControllo>(apertura);
        QVERIFY(prima != altra);
        // In child mode the frame is minimized, in free mode the window itself.
        QWidget *mostrata = apertura == ui::ModoApertura::Figlia ? prima->parentWidget() : prima;
        mostrata->showMinimized();
        // A second apri of the same class returns the existing instance and restores it from
        // minimized.
        QCOMPARE(ui::apri<AltraFinestra>(apertura), prima);
        QVERIFY(!mostrata->isMinimized());
        // 3 is the main window plus the two distinct windows.
        QCOMPARE(aperte(), 3);
        if (apertura == ui::ModoApertura::Figlia) {
            QCOMPARE(principale.area->activeSubWindow(), prima->parentWidget());
            QCOMPARE(principale.area->subWindowList().size(), 2);
        } else {
            // Free mode gives a top-level, non-modal window that is deleted when closed.
            QVERIFY(prima->isWindow());
            QVERIFY(!prima->isModal());
            QVERIFY(prima->testAttribute(Qt::WA_DeleteOnClose));
        }
    }

    void modaleSullaPrincipaleERilasciata()
    {
        FinestraPrincipale principale;
        QPointer<QWidget> durante;
        QWidget *genitore = nullptr;
        // The timer looks for the active modal widget and closes it; if none is up it does
        // nothing.
        QTimer::singleShot(0, this, [&] {
            durante = QApplication::activeModalWidget();
            if (!durante)
                return;
            genitore = durante->parentWidget();
            durante->close();
        });
        // In modal mode apri returns nullptr once the dialog has been run.
        QCOMPARE(ui::apri<DialogoProva>(ui::ModoApertura::Modale, principale.finestra), nullptr);
        QCoreApplication::processEvents(); // with no dialog shown, the look above happens only now
        QCOMPARE(genitore, static_cast<QWidget *>(principale.finestra)); // it was up, over the main window
        QVERIFY(durante.isNull()); // released once closed
        QCOMPARE(aperte(), 1);
    }

    void modaleChiedeUnDialogo()
    {
        // Modal mode with a class that is not a dialog throws and leaves nothing open.
        QVERIFY_THROWS_EXCEPTION(std::exception, ui::apri<AltraFinestra>(ui::ModoApertura::Modale));
        QCOMPARE(aperte(), 0);
    }

    void chiusuraInDueFasi()
    {
        FinestraPrincipale principale;
        auto *accetta = ui::apri<AltraFinestra>(ui::ModoApertura::Figlia);
        auto *rifiuta = ui::apri<FinestraConControllo>(ui::ModoApertura::Figlia);
        rifiuta->rifiuta = true;
        QWidget nascosta;
        nascosta.show();
        nascosta.hide();
        QDialog libero;
        libero.show();
        DialogoConControllo controllato;
        controllato.show();
        // 6 is the main window, two frames, the hidden widget, the free dialog and the checked
        // dialog.
        QCOMPARE(aperte(), 6);

        // FinestraConControllo refuses, so the call returns false after asking it once.
        QVERIFY(!registro().consentonoChiusura(principale.finestra));
        QCOMPARE(rifiuta->domande, 1);
        QCOMPARE(aperte(), 6); // nothing closed: the windows are asked before the dialogs
        QVERIFY(accetta->isVisible());
        QVERIFY(libero.isVisible());

        rifiuta->rifiuta = false;
        QVERIFY(!registro().consentonoChiusura(principale.finestra)); // a dialog's own check counts too
        QVERIFY(controllato.isVisible());

        controllato.rifiuta = false;
        QVERIFY(registro().consentonoChiusura(principale.finestra));
        // Each of the three calls to consentonoChiusura asked the window once.
        QCOMPARE(rifiuta->domande, 3);
        // Closes everything except the main window passed in.
        registro().chiudiTutte(principale.finestra);
        QCOMPARE(rifiuta->domande, 3); // not asked again while closing
        QCOMPARE(registro().aperte(), QList<QWidget *>({principale.finestra.data()}));
        QVERIFY(principale.finestra->isVisible());
        QVERIFY(!libero.isVisible());
        // The frames are deleted later; flushing deferred deletes empties the MDI area.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(principale.area->subWindowList().isEmpty());
    }
};

QV_REGISTER_TEST(tst_RegistroFinestre);
#include "tst_RegistroFinestre.moc"
