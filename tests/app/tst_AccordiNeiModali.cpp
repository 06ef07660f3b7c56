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
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace testsupport;

namespace {

// The user reads the message until the late button's click has come: that click comes while the
// message is open.
bool cliccatoNelFrattempo(const QSignalSpy &cliccato)
{
    return QTest::qWaitFor([&cliccato] { return !cliccato.isEmpty(); });
}

void attendiIlClic(const QSignalSpy &cliccato)
{
    if (!cliccatoNelFrattempo(cliccato))
        qFatal("The late button's click never came");
}

// In the new-archive window: `anno` typed, then Alt+C and Alt+A in one go, the message "&Crea"
// brings read until "&Annulla"'s click has come. True when the window is still open.
bool accordoCreaAnnulla(QWidget *finestra, DialoghiScriptati &dialoghi, const QString &anno)
{
    QLineEdit *casellaAnno = casella(finestra, QStringLiteral("txtNuovoArchivio"));
    scrivi(casellaAnno, anno);
    QSignalSpy cliccato(controllo<QAbstractButton>(finestra, QStringLiteral("cmdNuovoArchivio_1")), &QAbstractButton::clicked);
    dialoghi.mentreAperto([&cliccato] { attendiIlClic(cliccato); });
    accordoDiAccesso("CA", tastieraSu(casellaAnno));
    attendiIlClic(cliccato);
    QCoreApplication::processEvents();
    return finestra->isVisible();
}

} // namespace

// Two access keys typed faster than the message the first one brings, in the modal windows the
// program runs with exec(): the second button's click comes at the end of its short animation,
// under the message, and does nothing there.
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
    // modifiche?" stays open until "&Registra"'s click has come, and is answered "No" by a click:
    // the database keeps the name it had.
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
            QWindow *tastiera = tastieraSu(casella(finestra, QStringLiteral("txtAnagrafica_0")));
            premi(QKeyCombination(Qt::ControlModifier, Qt::Key_A), tastiera);
            digita(QStringLiteral("Nuova Ditta"), tastiera);
            QSignalSpy cliccato(controllo<QAbstractButton>(finestra, QStringLiteral("Command1_0")), &QAbstractButton::clicked);
            ProssimaModale risposta([&](QWidget *messaggio) {
                auto *scatola = static_cast<QMessageBox *>(messaggio);
                QVERIFY(attendiTastiera(scatola));
                domanda = scatola->text();
                QVERIFY(cliccatoNelFrattempo(cliccato));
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
        QVERIFY(registraCliccato);
        QCOMPARE(m_database->valore(QStringLiteral("SELECT RagioneSocialeRiga1 FROM DatiAzienda")),
                 QStringLiteral("La Mia Ditta S.r.l."));
    }

    // "Codici IVA", "Nuovo": the boxes empty, Alt+R and Alt+A in one go. "Indicare codice e
    // aliquota!" is read until "&Annulla"'s click has come: the window stays, and the code typed
    // then is stored by "&Registra".
    void codiceIvaDopoLAccordo()
    {
        apriDatabase();
        contesto().tabellaIva = std::make_unique<clsTabellaCodiciIVA>();
        DialoghiScriptati dialoghi;
        frmCodiciIva elenco;
        elenco.show();
        bool restaAperto = false;
        ProssimaModale nuovo([&](QWidget *finestra) {
            QVERIFY(attendiTastiera(finestra));
            QSignalSpy cliccato(controllo<QAbstractButton>(finestra, QStringLiteral("Command1_1")), &QAbstractButton::clicked);
            dialoghi.mentreAperto([&cliccato] { QVERIFY(cliccatoNelFrattempo(cliccato)); });
            accordoDiAccesso("RA", tastieraSu(casella(finestra, QStringLiteral("txtCodice"))));
            QVERIFY(cliccatoNelFrattempo(cliccato));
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
    // year is refused, once; "&Annulla"'s click, coming under that message, does not end the
    // program: the window stays, and 2026 then creates the first working year.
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
