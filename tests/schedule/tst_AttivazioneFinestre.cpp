#include "AmbienteScadenzario.h"
#include "support/TestRegistry.h"

#include "platform/report/FinestraAnteprima.h"
#include "platform/report/Report.h"
#include "schedule/frmResoconto.h"
#include "schedule/frmScadenze.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace testsupport;

namespace {

// How the window in front is left for a moment.
enum class Azione {
    UltimoTipo,  // the last kind cleared: the message, then a click on a kind whose activation comes late
    StampaVuota, // "&Stampa" with nothing listed: the message
    Anteprima,   // the print's preview shown and closed
};

// The schedule's instalments with their paid flags, as stored.
QStringList saldate(const DatabaseDiProva &database)
{
    return database.righe(QStringLiteral("SELECT ID, Saldato FROM Scadenzario ORDER BY ID"));
}

// "&Stampa" pressed by its access key: the keyboard stays where it is.
void stampa(QWidget *f)
{
    if (!attendiTastiera(f))
        qFatal("The window to print from does not have the keyboard");
    premiColTastoDiAccesso(controllo<QPushButton>(f, QStringLiteral("cmdStampa")));
}

QWidget *anteprima(const QWidget *f)
{
    return report::layout(qobject_cast<const frmResoconto *>(f) ? QStringLiteral("arptElencoFatturevb")
                                                                : QStringLiteral("arptScadenzario"))
        .finestraAnteprima();
}

} // namespace

Q_DECLARE_METATYPE(Azione)

// The schedule and the invoice summary open in the main window, one in front of the other: the
// one in front keeps the activation and the keyboard through its refreshes, its messages and its
// preview, whatever window the platform activates once they are gone. Keys meant for it never
// reach the other (where Enter on a row ticks an instalment paid or not).
class tst_AttivazioneFinestre : public QObject
{
    Q_OBJECT

private slots:
    void laFinestraDavantiTieneLaTastiera_data()
    {
        QTest::addColumn<bool>("resocontoDavanti");
        QTest::addColumn<Azione>("azione");
        QTest::addColumn<bool>("gestoreFinestre"); // the window manager activates the main window after
        for (const bool resoconto : {true, false}) {
            const char *davanti = resoconto ? "summary" : "schedule";
            QTest::addRow("%s: last kind cleared", davanti) << resoconto << Azione::UltimoTipo << true;
            QTest::addRow("%s: print of nothing", davanti) << resoconto << Azione::StampaVuota << true;
            QTest::addRow("%s: print of nothing, no window manager", davanti) << resoconto << Azione::StampaVuota << false;
            QTest::addRow("%s: preview closed", davanti) << resoconto << Azione::Anteprima << true;
            QTest::addRow("%s: preview closed, no window manager", davanti) << resoconto << Azione::Anteprima << false;
        }
    }
    void laFinestraDavantiTieneLaTastiera()
    {
        QFETCH(bool, resocontoDavanti);
        QFETCH(Azione, azione);
        QFETCH(bool, gestoreFinestre);
        AmbienteScadenzario ambiente;
        QMainWindow *principale = ambiente.principale.finestra;
        QVERIFY(QTest::qWaitForWindowActive(principale));
        QWidget *dietro = resocontoDavanti ? static_cast<QWidget *>(ambiente.apri<frmScadenze>("mnuScadenzario"))
                                           : ambiente.apri<frmResoconto>("mnuResoconto");
        QWidget *davanti = resocontoDavanti ? static_cast<QWidget *>(ambiente.apri<frmResoconto>("mnuResoconto"))
                                            : ambiente.apri<frmScadenze>("mnuScadenzario");
        QVERIFY(dietro && davanti);
        const QStringList saldatePrima = saldate(ambiente.database);
        ambiente.dialoghi.mostraComeFinestre(gestoreFinestre);

        switch (azione) {
        case Azione::UltimoTipo:
            clicCasella(davanti, "chkNoteDebito");
            clicCasella(davanti, "chkFatture");
            // The message goes and the platform activates nothing; the user clicks the debit notes,
            // the window manager's activation arriving after the click.
            ambiente.dialoghi.mostraComeFinestre(false);
            clicCasella(davanti, "chkNoteCredito");
            QCOMPARE(ambiente.dialoghi.testi(), QStringList({"E' necessario selezionare almeno un tipo di documento!"}));
            clicCasella(davanti, "chkNoteDebito");
            attivaComeIlGestoreFinestre(principale);
            break;
        case Azione::StampaVuota:
            scegli(davanti, "cmbPeriodo", 12); // December: nothing
            stampa(davanti);
            QCOMPARE(ambiente.dialoghi.testi(), QStringList({"Non esistono dati da stampare!"}));
            break;
        case Azione::Anteprima: {
            scegli(davanti, "cmbPeriodo", 1); // January
            stampa(davanti);
            QWidget *finestra = anteprima(davanti);
            QVERIFY(finestra && attendiTastiera(finestra)); // its own activation, not its main window's
            chiudiDalGestore(finestra);
            if (gestoreFinestre)
                attivaComeIlGestoreFinestre(principale);
            else
                QTest::qWait(20);
            break;
        }
        }

        QCOMPARE(QApplication::activeWindow(), principale);
        QMdiSubWindow *attiva = ambiente.principale.area->activeSubWindow();
        QVERIFY(attiva);
        QCOMPARE(attiva->widget(), davanti);
        QWidget *fuoco = QApplication::focusWidget();
        QVERIFY2(fuoco && davanti->isAncestorOf(fuoco),
                 qPrintable(QStringLiteral("the keyboard is on %1").arg(fuoco ? fuoco->objectName() : QStringLiteral("nothing"))));
        // The next keys go where the user is.
        premi(Qt::Key_Return);
        QCOMPARE(saldate(ambiente.database), saldatePrima);
        QCOMPARE(ambiente.principale.area->activeSubWindow(), attiva);
    }
};

QV_REGISTER_TEST(tst_AttivazioneFinestre);
#include "tst_AttivazioneFinestre.moc"
