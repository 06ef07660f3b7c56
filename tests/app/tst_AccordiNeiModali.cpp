#include "app/FinestreAvvioReali.h"
#include "articles/frmCodiciIva.h"
#include "articles/frmInformazioniDitta.h"
#include "core/Avvio.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/clsTabellaCodiciIVA.h"
#include "core/data/modMain.h"
#include "core/frmNuovoArchivioDocumenti.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/TempoDegliEventi.h"
#include "support/ComandiFinestra.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/FinestreAperte.h"
#include "support/GestiUtente.h"
#include "support/ProssimaModale.h"
#include "support/TestRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace testsupport;

namespace {

// In the new-archive window: `anno` typed, then Alt+C and Alt+A in one go: "&Crea" clicks with its
// key and brings its message, which reads "&Annulla"'s key. True when the window is still open.
bool accordoCreaAnnulla(QWidget *finestra, DialoghiScriptati &dialoghi, const QString &anno)
{
    QLineEdit *casellaAnno = casella(finestra, QStringLiteral("txtNuovoArchivio"));
    scrivi(casellaAnno, anno);
    dialoghi.mostraComeFinestre(false);
    accordoDiAccesso("CA", tastieraSu(casellaAnno));
    QCoreApplication::processEvents();
    return finestra->isVisible();
}

// "Dati Azienda" with its company name typed over ("Nuova Ditta"): the window the keys go to.
QWindow *nomeCambiato(QWidget *finestra)
{
    QWindow *tastiera = tastieraSu(casella(finestra, QStringLiteral("txtAnagrafica_0")));
    premi(QKeyCombination(Qt::ControlModifier, Qt::Key_A), tastiera);
    digita(QStringLiteral("Nuova Ditta"), tastiera);
    return tastiera;
}

} // namespace

// Two access keys typed faster than the message the first one brings, in the modal windows the
// program runs with exec(): the first clicks its button with the key, and the second, read while the
// message is open, does nothing there.
class tst_AccordiNeiModali : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseDiProva> m_database;

    void apriDatabase(const QString &righe = {})
    {
        m_database = std::make_unique<DatabaseDiProva>(righe);
        m_database->apriComeConnessioneProgramma();
    }

private slots:
    void init()
    {
        chiudiFinestreAperte();
        azzeraImpostazioni();
    }
    void cleanup()
    {
        chiudiFinestreAperte();
        modMain::ChiudiConnessione();
        contesto().tabellaIva.reset();
        m_database.reset();
    }

    // "Dati Azienda": the name changed, then Alt+C and Alt+R in one go. The real "Salvare le
    // modifiche?" takes no "&Registra" typed before it showed, and is answered "No" by a click: the
    // database keeps the name it had.
    void datiAziendaRispostaNo()
    {
        apriDatabase();
        ui::QtDialogService reale;
        ui::DialogService &prima = ui::dialoghi();
        ui::impostaDialoghi(&reale);
        QString domanda;
        bool registraCliccato = false;
        ProssimaModale ditta([&](QWidget *finestra) {
            QVERIFY(attendiTastiera(finestra));
            QWindow *tastiera = nomeCambiato(finestra);
            QSignalSpy cliccato(controllo<QAbstractButton>(finestra, QStringLiteral("Command1_0")), &QAbstractButton::clicked);
            ProssimaModale risposta([&](QWidget *messaggio) {
                auto *scatola = static_cast<QMessageBox *>(messaggio);
                QVERIFY(attendiTastiera(scatola));
                domanda = scatola->text();
                clic(scatola->button(QMessageBox::No));
            });
            accordoDiAccesso("CR", tastiera);
            QVERIFY(QTest::qWaitFor([finestra] { return !finestra->isVisible(); }));
            registraCliccato = !cliccato.isEmpty();
        });
        ui::apri<frmInformazioniDitta>(ui::ModoApertura::Modale);
        ui::impostaDialoghi(&prima);
        QVERIFY(ditta.eseguita());
        QCOMPARE(domanda, QStringLiteral("Alcuni dati sono stati variati. Salvare le modifiche?"));
        QVERIFY(!registraCliccato);
        QCOMPARE(m_database->valore(QStringLiteral("SELECT RagioneSocialeRiga1 FROM DatiAzienda")),
                 QStringLiteral("La Mia Ditta S.r.l."));
    }

    // "Dati Azienda": the name changed, then Alt+C and at once another key. Alt+C clicks "&Chiudi"
    // with the key, so the key after it finds "Salvare le modifiche?" open: Return opens no picture
    // chooser, Esc does not close the window without the question, "&Registra" saves nothing. "No"
    // then closes the window, the database keeping the name it had.
    void datiAziendaTastoDopoAltC_data()
    {
        QTest::addColumn<QKeyCombination>("dopo");
        QTest::newRow("Return") << QKeyCombination(Qt::Key_Return);
        QTest::newRow("Esc") << QKeyCombination(Qt::Key_Escape);
        QTest::newRow("Alt+R") << QKeyCombination(Qt::AltModifier, Qt::Key_R);
    }
    void datiAziendaTastoDopoAltC()
    {
        QFETCH(QKeyCombination, dopo);
        // The picture button is enabled: the logo is the print choice.
        apriDatabase(QStringLiteral("UPDATE DatiAzienda SET TipoStampa = 'L';"));
        DialoghiScriptati dialoghi;
        dialoghi.mostraComeFinestre(false);
        dialoghi.rispondi(ui::Risposta::No);
        bool registraCliccato = false;
        bool chiusa = false;
        ProssimaModale ditta([&](QWidget *finestra) {
            QVERIFY(attendiTastiera(finestra));
            QWindow *tastiera = nomeCambiato(finestra);
            QSignalSpy cliccato(controllo<QAbstractButton>(finestra, QStringLiteral("Command1_0")), &QAbstractButton::clicked);
            // Typed right after Alt+C, into the window Alt+C was typed in: the program reads it next.
            const QPointer<QWindow> dove(tastiera);
            QMetaObject::invokeMethod(
                qApp,
                [dove, dopo] {
                    if (dove)
                        premiBattutoAlle(dopo, ui::tempoDegliEventi(), dove);
                },
                Qt::QueuedConnection);
            {
                // Alt and C come in one go, as a keyboard sends them.
                const InputInFila altC;
                premi(QKeyCombination(Qt::AltModifier, Qt::Key_C), tastiera);
            }
            chiusa = QTest::qWaitFor([finestra] { return !finestra->isVisible(); });
            registraCliccato = !cliccato.isEmpty();
            if (!chiusa)
                finestra->close(); // so that the test ends
        });
        ui::apri<frmInformazioniDitta>(ui::ModoApertura::Modale);
        QVERIFY(ditta.eseguita());
        QCOMPARE(dialoghi.testi(), QStringList{"Alcuni dati sono stati variati. Salvare le modifiche?"});
        QCOMPARE(dialoghi.richiesteFile.size(), 0);
        QVERIFY(!registraCliccato);
        QVERIFY(chiusa);
        QCOMPARE(m_database->valore(QStringLiteral("SELECT RagioneSocialeRiga1 FROM DatiAzienda")),
                 QStringLiteral("La Mia Ditta S.r.l."));
    }

    // "Codici IVA", "Nuovo": the boxes empty, Alt+R and Alt+A in one go. "Indicare codice e
    // aliquota!" reads "&Annulla"'s key: the window stays, and the code typed then is stored by
    // "&Registra".
    void codiceIvaDopoLAccordo()
    {
        apriDatabase();
        contesto().tabellaIva = std::make_unique<clsTabellaCodiciIVA>();
        DialoghiScriptati dialoghi;
        dialoghi.mostraComeFinestre(false);
        frmCodiciIva elenco;
        elenco.show();
        bool restaAperto = false;
        ProssimaModale nuovo([&](QWidget *finestra) {
            QVERIFY(attendiTastiera(finestra));
            accordoDiAccesso("RA", tastieraSu(casella(finestra, QStringLiteral("txtCodice"))));
            QCoreApplication::processEvents();
            restaAperto = finestra->isVisible();
            if (!restaAperto)
                return;
            scrivi(finestra, QStringLiteral("txtCodice"), QStringLiteral("K"));
            scrivi(finestra, QStringLiteral("txtAliquota"), QStringLiteral("7"));
            scrivi(finestra, QStringLiteral("txtDescrizione"), QStringLiteral("Nuova"));
            premi(finestra, QStringLiteral("Command1_0"));
        });
        premi(&elenco, QStringLiteral("cmdNuova_0"));
        QVERIFY(nuovo.eseguita());
        QCOMPARE(dialoghi.testi().join(u'|'), QStringLiteral("Indicare codice e aliquota!"));
        QVERIFY(restaAperto);
        QCOMPARE(m_database->valore(QStringLiteral("SELECT CodiceIva || AliquotaIva || ':' || Descrizione FROM TabellaCodiciIva "
                                                   "WHERE CodiceIva = 'K'")),
                 QStringLiteral("K7:Nuova"));
    }

    // The first start: 99999 typed in the new-archive window, then Alt+C and Alt+A in one go. The
    // year is refused, once; "&Annulla"'s key, read under that message, does not end the program:
    // the window stays, and 2026 then creates the first working year.
    void primoArchivioDopoLAccordo()
    {
        QTemporaryDir programma;
        modMain::ImpostaCartellaProgramma(programma.path());
        contesto().annoRiferimento = QStringLiteral("0");
        creaDatabase(programma.filePath(QStringLiteral("dbqveuro.mdb")));
        DialoghiScriptati dialoghi;
        bool restaAperto = false;
        // The splash comes first, and closes itself; then the new-archive window.
        ProssimaModale splash([](QWidget *) {});
        ProssimaModale nuovo([&](QWidget *finestra) {
            QVERIFY(attendiTastiera(finestra));
            restaAperto = accordoCreaAnnulla(finestra, dialoghi, QStringLiteral("99999"));
            if (!restaAperto)
                return;
            scrivi(finestra, QStringLiteral("txtNuovoArchivio"), QStringLiteral("2026"));
            premi(finestra, QStringLiteral("cmdNuovoArchivio_0"));
            // A creation that failed leaves the window open: closed here, so that the start-up ends.
            if (finestra->isVisible())
                chiudiDalGestore(finestra);
        });
        FinestreAvvioReali finestre;
        const auto esito = modMain::Main(finestre);
        QVERIFY(restaAperto);
        QCOMPARE(dialoghi.testi().mid(1).join(u'|'), QStringLiteral("Attenzione! L'anno indicato non e' valido."));
        QCOMPARE(esito, modMain::EsitoAvvio::Avviato);
        QVERIFY(modMain::ConnessioneAperta());
        auto anni = modMain::ConnessioneDB().prepara(QStringLiteral("SELECT group_concat(AnnoArchivio) FROM Archivi"));
        QVERIFY(anni.next());
        QCOMPARE(anni.testo(0), QStringLiteral("2026"));
    }

    // "File > Crea nuovo archivio" with a year that exists, then Alt+C and Alt+A in one go: "Archivio
    // gia' esistente!" is said once, the window stays, and Esc then closes it with nothing added.
    void annoEsistenteDopoLAccordo()
    {
        apriDatabase(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2005);"));
        DialoghiScriptati dialoghi;
        bool restaAperto = false;
        bool chiusoConEsc = false;
        ProssimaModale nuovo([&](QWidget *finestra) {
            QVERIFY(attendiTastiera(finestra));
            restaAperto = accordoCreaAnnulla(finestra, dialoghi, QStringLiteral("2005"));
            if (!restaAperto)
                return;
            premi(Qt::Key_Escape, tastieraSu(finestra));
            chiusoConEsc = QTest::qWaitFor([finestra] { return !finestra->isVisible(); });
            if (!chiusoConEsc)
                chiudiDalGestore(finestra); // so that the test ends
        });
        ui::apri<frmNuovoArchivioDocumenti>(ui::ModoApertura::Modale);
        QVERIFY(nuovo.eseguita());
        QCOMPARE(dialoghi.testi().join(u'|'), QStringLiteral("Archivio gia' esistente!"));
        QVERIFY(restaAperto);
        QVERIFY(chiusoConEsc);
        QCOMPARE(m_database->valore(QStringLiteral("SELECT group_concat(AnnoArchivio) FROM Archivi")), QStringLiteral("2005"));
        QVERIFY(modMain::ConnessioneAperta());
    }
};

QV_REGISTER_TEST(tst_AccordiNeiModali);
#include "tst_AccordiNeiModali.moc"
