#include "support/AnteprimaModaleChiusa.h"
#include "support/ComandiFinestra.h"
#include "support/DialoghiScriptati.h"
#include "support/GestiUtente.h"
#include "support/PressioneSenzaUscita.h"
#include "support/RigaInModificaAttesa.h"
#include "support/ScritturaGriglia.h"
#include "support/TastiDiModifica.h"
#include "support/TestRegistry.h"

#include "AmbienteDocumenti.h"
#include "documents/GrigliaScadenze.h"
#include "documents/frmEmissioneDocumento.h"
#include "platform/db/Query.h"
#include "platform/report/FinestraAnteprima.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QComboBox>
#include "core/CasellaData.h"
#include <QGroupBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <functional>

using namespace testsupport;
using testdocumenti::AmbienteDocumenti;
using testdocumenti::aggiungiRiga;
using testdocumenti::documentoCompilato;

namespace {

// Every line of an invoice refused, as a database error on a line would be.
const QString RigheRifiutate = QStringLiteral(
    "CREATE TRIGGER trRigaRifiutata BEFORE INSERT ON Fatture_Dettagli "
    "BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END;");

// A button clicked with the mouse, beside the presses of Pressione.
constexpr int ClicColMouse = -1;

QTabWidget *schede(const QWidget *f)
{
    return controllo<QTabWidget>(f, QStringLiteral("SSTabDocumento"));
}

GrigliaScadenze *griglia(const QWidget *f)
{
    return controllo<GrigliaScadenze>(f, QStringLiteral("Griglia"));
}

QPushButton *comando(const QWidget *f, const QString &nome)
{
    return controllo<QPushButton>(f, nome);
}

// A click on a cell of the schedule grid.
void clicSullaCella(const QWidget *f, int riga, int colonna)
{
    clicSullaRata(controllo<QTableView>(griglia(f), QStringLiteral("Griglia")), riga, colonna);
}

// Scripted dialogs that also run `alMessaggio` as each message shows, as the user would see the
// program's state while the box is on the screen.
class DialoghiOsservati : public DialoghiScriptati
{
public:
    std::function<void(const ui::Messaggio &)> alMessaggio;
    ui::Risposta mostra(const ui::Messaggio &messaggio, QWidget *genitore) override
    {
        alMessaggio(messaggio);
        return DialoghiScriptati::mostra(messaggio, genitore);
    }
};

// A control's own switch, whatever the tab it is on.
const char *acceso(const QWidget *w)
{
    return w->testAttribute(Qt::WA_ForceDisabled) ? "off" : "on";
}

// The state that registration changes: frames, commands, caption, grid.
QStringList stato(const frmEmissioneDocumento *f)
{
    QStringList s;
    s << f->windowTitle();
    for (const char *nome : {"fraCliente", "fraDettagli"})
        s << QStringLiteral("%1 %2").arg(QString::fromLatin1(nome),
                                         acceso(controllo<QGroupBox>(f, QString::fromLatin1(nome))));
    for (const char *nome : {"cmdDocumento_0", "cmdDocumento_1", "cmdDocumento_2", "cmdRicalcola"}) {
        QPushButton *p = comando(f, QString::fromLatin1(nome));
        s << QStringLiteral("%1 %2").arg(p->text(), acceso(p));
    }
    s << (griglia(f)->Locked() ? QStringLiteral("locked") : QStringLiteral("open"));
    return s;
}

} // namespace

class tst_RegistraEmissioneDocumento : public QObject
{
    Q_OBJECT

private slots:
    // "&Registra" writes the header, the lines and, for the kinds that have them, the instalments
    // generated at registration (the due-date tab was never opened); then the window is locked and
    // the stock unloaded.
    void registra_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("testata"); // the header as stored
        QTest::addColumn<QString>("dettagli");
        QTest::addColumn<QStringList>("scadenze");
        QTest::addColumn<QString>("titolo");
        const QString fattura = QStringLiteral(
            "SELECT NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, NumeroRegistro, TotaleDocumento, "
            "NumeroDettagli, TipoDocumento FROM Fatture");
        const QString dettagliFattura =
            QStringLiteral("SELECT group_concat(CodiceArticolo || ':' || TotaleRiga, ' ') FROM Fatture_Dettagli");
        QTest::newRow("invoice") << 2 << fattura << dettagliFattura
                                 << QStringList{"1|1|0|2005-02-14|417200|<null>|<null>"} << "Fattura N. 1";
        QTest::newRow("credit note") << 4 << fattura << dettagliFattura
                                     << QStringList{"1|1|0|2005-02-14|417200|<null>|<null>"} << "Nota di credito N. 1";
        QTest::newRow("delivery note")
            << 1
            << "SELECT NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, NumeroRegistro, TotaleDocumento, "
               "NumeroDettagli, Tipo || CausaleTrasporto FROM Bolle"
            << "SELECT group_concat(CodiceArticolo || ':' || TotaleRiga, ' ') FROM Bolle_Dettagli" << QStringList{}
            << "Documento di Trasporto N. 1";
        QTest::newRow("pro-forma")
            << 3
            << "SELECT NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, NumeroRegistro, TotaleDocumento, "
               "NumeroDettagli, 'V' || CausaleTrasporto FROM Proforma"
            << "SELECT group_concat(CodiceArticolo || ':' || TotaleRiga, ' ') FROM Proforma_Dettagli" << QStringList{}
            << "Preventivo di Spesa N. 1";
    }
    void registra()
    {
        QFETCH(int, tipo);
        QFETCH(QString, testata);
        QFETCH(QString, dettagli);
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCompilato(ambiente, tipo);
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
        QCOMPARE(casella(f, QStringLiteral("txtTotaleImportoDocumento"))->text(), QStringLiteral("41,72"));
        const QStringList prima = stato(f);
        QCOMPARE(prima.mid(1), (QStringList{"fraCliente off", "fraDettagli on", "&Registra on", "Annulla on",
                                            "&Stampa off", "&Ricalcola Scadenze on", "open"}));

        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Il documento corrente è stato registrato con il numero 1"});
        QCOMPARE(ambiente.dialoghi.messaggi[0].titolo, QStringLiteral("Emissione documento"));
        QCOMPARE(ambiente.dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        const QString tipoTesto = tipo == 1 || tipo == 3 ? QStringLiteral("VVENDITA") : QString::number(tipo);
        QCOMPARE(ambiente.database.righe(testata),
                 QStringList{QStringLiteral("1|2005|2005-01-15|1|1|417200|1|") + tipoTesto});
        QCOMPARE(ambiente.database.valore(dettagli), QStringLiteral("RONDELLA:342000 ***:0"));
        QTEST(ambiente.database.righe(QStringLiteral("SELECT IDDocumento, IDRegistro, Saldato, Scadenza, avere, dare, "
                                                     "Data_Pagamento FROM Scadenzario")),
              "scadenze");

        QTEST(f->windowTitle(), "titolo");
        QCOMPARE(stato(f).mid(1), (QStringList{"fraCliente off", "fraDettagli off", "&Registra off", "&Chiudi on",
                                              "&Stampa on", "&Ricalcola Scadenze off", "locked"}));
        const auto registrato = f->documentoRegistrato();
        QVERIFY(registrato.has_value());
        QCOMPARE(registrato->numero, 1);
        QCOMPARE(registrato->registro, 1);
        QCOMPARE(registrato->id, 1);
        // The stock was unloaded.
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT Scarico FROM Articoli WHERE CodiceMagazzino = 'RONDELLA'"))
                     .toDouble(),
                 4.0);

        // The document stays the one registered, whatever register the combo shows now.
        controllo<QComboBox>(f, QStringLiteral("cmbRegistro"))->setCurrentIndex(1);
        QCOMPARE(f->documentoRegistrato()->registro, 1);
        // "&Stampa" prints it in its kind's layout (the invoice's preview is modal: closed at once).
        const QString layout = QStringList{"arptDDTvb", "arptFatturaImmediatavb", "arptFatturaProformavb",
                                           "arptFatturaDifferitavb", "arptFatturaDifferitavb"}[tipo - 1];
        const AnteprimaModaleChiusa anteprima;
        premi(f, QStringLiteral("cmdDocumento_2"));
        report::Report &stampa = report::layout(layout);
        // Shown: a modal preview was closed (and freed) by then, a modeless one is still open.
        QVERIFY(anteprima.chiusa() || stampa.finestraAnteprima());
        QCOMPARE(stampa.dati().principale.valore(0, QStringLiteral("NumeroDoc")), QStringLiteral("1"));
        QCOMPARE(stampa.dati().principale.valore(0, QStringLiteral("NumeroReg")), QStringLiteral("1"));
        QCOMPARE(stampa.dati().figli.at(0).valore(0, QStringLiteral("CodiceArticolo")), QStringLiteral("RONDELLA"));
        const QString intestazione = tipo == 4   ? QStringLiteral("NOTA DI CREDITO")
                                     : tipo == 5 ? QStringLiteral("NOTA DI DEBITO")
                                                 : QString();
        if (!intestazione.isEmpty())
            QCOMPARE(stampa.controllo(QStringLiteral("H"), QStringLiteral("lblTitolo")).testo, intestazione);
        if (stampa.finestraAnteprima())
            stampa.finestraAnteprima()->close();
        // The tabs no longer enable the frames, and the grid takes nothing.
        schede(f)->setCurrentIndex(frmEmissioneDocumento::SchedaIntestazione);
        QVERIFY(!controllo<QGroupBox>(f, QStringLiteral("fraCliente"))->isEnabled());
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
    }

    // A short date typed in "Data documento" is read before "&Registra" uses it, though the button is
    // pressed while the box keeps the keyboard: by its access key alone or by an assistive tool, or
    // right after Alt (which the box reads at its press), the access key at once (a quick typist's
    // chord, a macro) or inside the wait of the message the box shows, as may come an assistive
    // press; or clicked, the box read as the click takes the focus from it. A date the box refuses
    // (one that does not exist, one before the dates it takes; 1752 is not) stops the registration:
    // the box says why, once, and keeps its date, with the keyboard for another.
    void dataDigitataPrimaDiRegistrare_data()
    {
        QTest::addColumn<int>("modo"); // a Pressione, or ClicColMouse
        QTest::addColumn<QString>("digitata");
        QTest::addColumn<QString>("memorizzata"); // empty: nothing registered
        QTest::addColumn<QString>("messaggio");
        const QString registrato = QStringLiteral("Il documento corrente è stato registrato con il numero 1");
        for (const auto &[modo, nome] : {std::pair{Pressione(ClicColMouse), "click"},
                                         std::pair{Pressione::TastoDiAccesso, "access key"},
                                         std::pair{Pressione::Accessibilita, "assistive press"},
                                         std::pair{Pressione::AccordoRapido, "quick chord"},
                                         std::pair{Pressione::TastoNelMessaggio, "access key in the message's wait"},
                                         std::pair{Pressione::AccessibilitaNelMessaggio, "assistive press in the message's wait"}}) {
            // A date read well shows no message, for a press to come inside.
            if (modo != Pressione::TastoNelMessaggio && modo != Pressione::AccessibilitaNelMessaggio) {
                QTest::addRow("%s, short date", nome) << int(modo) << "1/10/25" << "2025-10-01" << registrato;
                QTest::addRow("%s, before 1752", nome) << int(modo) << "13/09/1752" << "1752-09-13" << registrato;
            }
            QTest::addRow("%s, no such date", nome) << int(modo) << "31/02/25" << ""
                                                    << "La data \"31/02/25\" non esiste: resta il 15/01/2005.";
            QTest::addRow("%s, half a date", nome) << int(modo) << "30/0" << ""
                                                   << "La data \"30/0\" non esiste: resta il 15/01/2005.";
            // Short, as the rows above: a whole date ("31/12/0099") is read, and refused, as its last
            // key is typed, before any press.
            QTest::addRow("%s, before the dates taken", nome)
                << int(modo) << "1/12/0099" << ""
                << "La data \"1/12/0099\" è fuori dalle date ammesse (dal 01/01/0100 al 31/12/9999): resta il 15/01/2005.";
        }
    }
    void dataDigitataPrimaDiRegistrare()
    {
        QFETCH(int, modo);
        QFETCH(QString, memorizzata);
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCompilato(ambiente, 2);
        schede(f)->setCurrentIndex(frmEmissioneDocumento::SchedaIntestazione);
        auto *data = controllo<CasellaData>(f, QStringLiteral("dtpDataDocumento"));
        data->setFocus();
        selezionaTutto(data);
        QFETCH(QString, digitata);
        digita(data, digitata);
        QPushButton *registra = comando(f, QStringLiteral("cmdDocumento_0"));
        if (modo == ClicColMouse) {
            premi(f, registra->objectName());
            QCoreApplication::processEvents();
        } else {
            QVERIFY(premiSenzaUscire(f, registra, Pressione(modo), &ambiente.dialoghi));
        }
        QFETCH(QString, messaggio);
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{messaggio});
        QCOMPARE(ambiente.database.righe(QStringLiteral("SELECT DataDocumento FROM Fatture")),
                 memorizzata.isEmpty() ? QStringList() : QStringList{memorizzata});
        if (memorizzata.isEmpty()) {
            QCOMPARE(data->date(), QDate(2005, 1, 15));
            // A click took the keyboard: the box has it back, its date selected, for another.
            QVERIFY(data->hasFocus());
            QCOMPARE(data->selectedText(), QStringLiteral("15/01/2005"));
            QVERIFY(registra->isEnabled());
        }
    }

    // "&Registra" while a changed line is under modification asks whether to apply it first:
    // Cancel goes back with nothing registered and the line as typed, Yes applies it and registers.
    void rigaInModificaAllaRegistrazione()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCompilato(ambiente, 2);
        clicSullaRiga(controllo<QTreeView>(f, QStringLiteral("lvwDettagli")), 0);
        premi(f, QStringLiteral("cmdDettagli_1"));
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("5"));
        ambiente.dialoghi.rispondi(ui::Risposta::Annulla);
        premi(f, QStringLiteral("cmdDocumento_0"));
        verificaMessaggiRigaInModifica(ambiente.dialoghi, true, QStringLiteral("Emissione documento"), false, QString());
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT count(*) FROM Fatture")), QStringLiteral("0"));
        QCOMPARE(casella(f, QStringLiteral("txtQuantita"))->text(), QStringLiteral("5"));

        ambiente.dialoghi.rispondi(ui::Risposta::Si);
        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(ambiente.dialoghi.testi(),
                 (QStringList{DomandaRigaInModifica, DomandaRigaInModifica,
                              "Il documento corrente è stato registrato con il numero 1"}));
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT Quantita || ':' || TotaleRiga FROM Fatture_Dettagli "
                                                         "WHERE CodiceArticolo = 'RONDELLA'")),
                 QStringLiteral("5.0:427500"));
    }

    // The stock is unloaded with the document, before the first message: a program stopped while
    // "registrato" is on the screen has stored both. A line whose code matches no article (a
    // freight charge) does not keep the articles from being unloaded, and its code is named.
    void scaricoPrimaDeiMessaggi()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCompilato(ambiente, 2);
        aggiungiRiga(f, "TRASPORTO", "Spese di trasporto", "Nr", "1", "15", "A - 22%");
        DialoghiOsservati dialoghi;
        QStringList scaricoVisto;
        dialoghi.alMessaggio = [&](const ui::Messaggio &) {
            scaricoVisto << ambiente.database.valore(
                QStringLiteral("SELECT Scarico FROM Articoli WHERE CodiceMagazzino = 'RONDELLA'"));
        };
        const QString prima = ambiente.database.valore(
            QStringLiteral("SELECT Scarico FROM Articoli WHERE CodiceMagazzino = 'RONDELLA'"));
        premi(f, QStringLiteral("cmdDocumento_0"));
        const QString dopo = QString::number(prima.toDouble() + 4, 'f', 1);
        QCOMPARE(scaricoVisto, (QStringList{dopo, dopo}));
        QCOMPARE(dialoghi.testi(),
                 (QStringList{"Il documento corrente è stato registrato con il numero 1",
                              "Attenzione! Le righe con questi codici non corrispondono ad alcun articolo di magazzino "
                              "e non sono state scaricate:\nTRASPORTO\nGli altri articoli sono stati scaricati."}));
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM Fatture_Dettagli")), QStringLiteral("3"));
    }

    // Instalments the user edited in the grid are stored as they are; the document's own are not
    // generated over them, even when the date changes.
    void grigliaModificataMantenuta()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCompilato(ambiente, 2);
        schede(f)->setCurrentIndex(frmEmissioneDocumento::SchedaScadenzario);
        GrigliaScadenze *g = griglia(f);
        QCOMPARE(g->Rows(), 2);
        QCOMPARE(g->TextMatrix(1, 1).toString(), QStringLiteral("14/02/2005"));
        QCOMPARE(g->TextMatrix(1, 2).toString(), QStringLiteral("41,72"));
        QVERIFY(!g->Modificato());

        clicSullaCella(f, 1, 2);
        digita(QApplication::focusWidget(), QStringLiteral("2"));
        digita(QApplication::focusWidget(), QStringLiteral("0\n"));
        clicSullaCella(f, 1, 0);
        premi(g, QStringLiteral("Command1"));
        clicSullaCella(f, 1, 5);
        digita(QApplication::focusWidget(), QStringLiteral("1"));
        digita(QApplication::focusWidget(), QStringLiteral("/3/2005\n"));
        QVERIFY(g->Modificato());

        // Shown again with another date: kept.
        schede(f)->setCurrentIndex(frmEmissioneDocumento::SchedaIntestazione);
        controllo<CasellaData>(f, QStringLiteral("dtpDataDocumento"))->setDate(QDate(2005, 1, 20));
        schede(f)->setCurrentIndex(frmEmissioneDocumento::SchedaScadenzario);
        QCOMPARE(g->TextMatrix(1, 2).toString(), QStringLiteral("20,00"));

        premi(f, QStringLiteral("cmdDocumento_0"));
        // The row without a due date is not an instalment.
        QCOMPARE(ambiente.database.righe(
                     QStringLiteral("SELECT Saldato, Scadenza, avere, dare, Data_Pagamento FROM Scadenzario")),
                 QStringList{"1|2005-02-14|200000|<null>|2005-03-01"});
        QVERIFY(g->Locked());
    }

    // A whole date typed over the whole date selected, in the document's date box and in a due
    // date's picker, is the date registered, though the month shown before it was shorter.
    void dateDigitateRegistrate()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCompilato(ambiente, 2);
        schede(f)->setCurrentIndex(frmEmissioneDocumento::SchedaScadenzario);
        GrigliaScadenze *g = griglia(f);
        QCOMPARE(g->TextMatrix(1, 1).toString(), QStringLiteral("14/02/2005"));
        clicSullaCella(f, 1, 1);
        premi(Qt::Key_Return);
        auto *scadenza = controllo<CasellaData>(g, QStringLiteral("DTPicker1_1"));
        QCOMPARE(QApplication::focusWidget(), scadenza);
        selezionaTutto(scadenza);
        digita(scadenza, QStringLiteral("30/03/2005\n"));
        QCOMPARE(g->TextMatrix(1, 1).toString(), QStringLiteral("30/03/2005"));

        schede(f)->setCurrentIndex(frmEmissioneDocumento::SchedaIntestazione);
        auto *data = controllo<CasellaData>(f, QStringLiteral("dtpDataDocumento"));
        data->setDate(QDate(2005, 2, 10));
        data->setFocus();
        selezionaTutto(data);
        digita(data, QStringLiteral("30/01/2005"));
        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Il documento corrente è stato registrato con il numero 1"});
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT DataDocumento FROM Fatture")), QStringLiteral("2005-01-30"));
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT Scadenza FROM Scadenzario")), QStringLiteral("2005-03-30"));
    }

    // A date typed into a date cell of the schedule tab as users type into a grid (the cell picked by
    // one click, or opened by a double-click, and typed over), then "&Registra" clicked: the date
    // typed is the one registered. One that does not exist stops the registration with the date
    // box's message, and the next click registers the date the cell kept.
    void dataDigitataNellaGriglia_data()
    {
        QTest::addColumn<int>("colonna");
        QTest::addColumn<bool>("doppioClic");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("registrata"); // Scadenza and Data_Pagamento
        QTest::addColumn<QString>("messaggio");  // the one before the registration's, if any
        const int scadenza = documenti::ElencoScadenze::ColScadenza;
        const int pagamento = documenti::ElencoScadenze::ColDataPagamento;
        QTest::newRow("due date, one click") << scadenza << false << "20/01/2027" << "2027-01-20|<null>" << "";
        QTest::newRow("due date, double-click") << scadenza << true << "20/01/2027" << "2027-01-20|<null>" << "";
        QTest::newRow("due date, one click, short") << scadenza << false << "1/3/05" << "2005-03-01|<null>" << "";
        QTest::newRow("due date that does not exist") << scadenza << false << "31/02/25" << "2005-02-14|<null>"
                                                      << "La data \"31/02/25\" non esiste: resta il 14/02/2005.";
        QTest::newRow("payment date, one click") << pagamento << false << "20/01/2027" << "2005-02-14|2027-01-20" << "";
        QTest::newRow("payment date, double-click") << pagamento << true << "1/3/05" << "2005-02-14|2005-03-01" << "";
        QTest::newRow("payment date that does not exist")
            << pagamento << true << "31/02/25" << "2005-02-14|<null>"
            << "La data \"31/02/25\" non esiste: il campo resta vuoto.";
    }
    void dataDigitataNellaGriglia()
    {
        QFETCH(int, colonna);
        QFETCH(bool, doppioClic);
        QFETCH(QString, digitato);
        QFETCH(QString, messaggio);
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCompilato(ambiente, 2);
        QVERIFY(QTest::qWaitForWindowActive(ambiente.principale.finestra));
        schede(f)->setCurrentIndex(frmEmissioneDocumento::SchedaScadenzario);
        QTableView *vista = controllo<QTableView>(griglia(f), QStringLiteral("Griglia"));
        const QPoint cella = vista->visualRect(vista->model()->index(0, colonna)).center();
        if (doppioClic)
            testsupport::doppioClic(vista->viewport(), cella);
        else
            clic(vista->viewport(), cella);
        testsupport::digita(digitato);
        QPushButton *registra = comando(f, QStringLiteral("cmdDocumento_0"));
        clic(registra);
        QCoreApplication::processEvents();
        const QString registrato = QStringLiteral("Il documento corrente è stato registrato con il numero 1");
        if (!messaggio.isEmpty()) {
            QCOMPARE(ambiente.dialoghi.testi(), QStringList{messaggio});
            QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM Fatture")), QStringLiteral("0"));
            clic(registra);
            QCoreApplication::processEvents();
        }
        const QStringList attesi = messaggio.isEmpty() ? QStringList{registrato} : QStringList{messaggio, registrato};
        QCOMPARE(ambiente.dialoghi.testi(), attesi);
        QFETCH(QString, registrata);
        QCOMPARE(ambiente.database.righe(QStringLiteral("SELECT Scadenza, Data_Pagamento FROM Scadenzario")),
                 QStringList{registrata});
    }

    // An amount typed in the schedule that does not read stops "&Registra", nothing registered, the box
    // staying open on the text for correction with the keyboard: pressed while the box keeps it (its
    // access key, an assistive tool) or clicked (the click takes the keyboard, which the box gets back
    // once the message is answered).
    void importoIllegibileFermaLaRegistrazione_data()
    {
        QTest::addColumn<int>("modo"); // a Pressione, or ClicColMouse
        QTest::addColumn<QString>("messaggio");
        const QString rifiuto = QStringLiteral("Attenzione! Il campo \"Avere\" non accetta \"1.2\": il punto separa le "
                                               "migliaia (1.234,56), la virgola i decimali.\nIl campo resta \"41,72\".");
        QTest::newRow("click") << ClicColMouse << rifiuto;
        QTest::newRow("access key") << int(Pressione::TastoDiAccesso) << rifiuto;
        QTest::newRow("assistive press") << int(Pressione::Accessibilita) << rifiuto;
    }
    void importoIllegibileFermaLaRegistrazione()
    {
        QFETCH(int, modo);
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCompilato(ambiente, 2);
        schede(f)->setCurrentIndex(frmEmissioneDocumento::SchedaScadenzario);
        GrigliaScadenze *g = griglia(f);
        clicSullaCella(f, 1, 2);
        digita(QApplication::focusWidget(), QStringLiteral("1"));
        digita(QApplication::focusWidget(), QStringLiteral(".2"));
        auto *box = casella(g, QStringLiteral("casella_2"));
        QCOMPARE(QApplication::focusWidget(), box);
        if (modo == ClicColMouse) {
            premi(f, QStringLiteral("cmdDocumento_0"));
            QCoreApplication::processEvents();
        } else {
            QVERIFY(premiSenzaUscire(f, comando(f, QStringLiteral("cmdDocumento_0")), Pressione(modo)));
        }
        QFETCH(QString, messaggio);
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{messaggio});
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM Fatture")), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->text(), QStringLiteral("41,72"));
        QCOMPARE(box->selectedText(), box->text());
        scrivi(box, QStringLiteral("41,72"));
        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(ambiente.database.righe(QStringLiteral("SELECT avere FROM Scadenzario")), QStringList{"417200"});
    }

    // ROSSI MARIO's payment mode stored with 30 days and a second count: one that takes its instalment
    // beyond the dates the program stores refuses the invoice as a whole, the schedule forward on that
    // instalment, which shows the limit it falls beyond; once its date is picked, or the mode mended
    // and the schedule recalculated, every instalment is registered. A few days back give a date like
    // any other, registered with the rest.
    void giorniFuoriDalleDate_data()
    {
        QTest::addColumn<QString>("giorni");
        QTest::addColumn<QString>("mostrata"); // the second instalment's due date
        QTest::addColumn<QString>("correzione"); // "": registered at once
        QTest::addColumn<QStringList>("registrate");
        const QStringList scelta{"2005-02-14|208600", "2005-06-30|208600"};
        const QStringList ricalcolata{"2005-02-14|208600", "2005-03-16|208600"};
        QTest::newRow("the largest whole number, date picked")
            << "2147483647" << "oltre il 31/12/9999" << "data" << scelta;
        QTest::newRow("beyond a 32-bit number, mode mended")
            << "99999999999" << "oltre il 31/12/9999" << "modalita" << ricalcolata;
        QTest::newRow("beyond any date, date picked") << "1000000000000000" << "oltre il 31/12/9999" << "data" << scelta;
        QTest::newRow("far back, mode mended") << "-2147483647" << "prima del 01/01/0001" << "modalita" << ricalcolata;
        QTest::newRow("a few days back") << "-5" << "10/01/2005" << "" << QStringList{"2005-02-14|208600",
                                                                                        "2005-01-10|208600"};
    }
    void giorniFuoriDalleDate()
    {
        QFETCH(QString, giorni);
        QFETCH(QString, mostrata);
        QFETCH(QString, correzione);
        AmbienteDocumenti ambiente(QStringLiteral("UPDATE ModalitaPagamento SET \"GG-1\" = 30, \"GG-2\" = %1 "
                                                  "WHERE IDModalitaPagamento = 2;").arg(giorni));
        frmEmissioneDocumento *f = documentoCompilato(ambiente, 2);
        const QString scadenze = QStringLiteral("SELECT Scadenza || '|' || avere FROM Scadenzario ORDER BY ID");
        premi(f, QStringLiteral("cmdDocumento_0"));
        GrigliaScadenze *g = griglia(f);
        QCOMPARE(g->TextMatrix(2, 1).toString(), mostrata);
        if (!correzione.isEmpty()) {
            QCOMPARE(ambiente.dialoghi.testi(),
                     QStringList{QStringLiteral("Attenzione! La scadenza della rata 2 (%1) non e' una data che il "
                                                "programma possa registrare: le date vanno dal 01/01/0001 al "
                                                "31/12/9999.\nCorreggere i giorni della modalita' di pagamento e "
                                                "ricalcolare le scadenze, oppure scegliere la data della rata o "
                                                "eliminarla.").arg(mostrata)});
            QVERIFY(!f->documentoRegistrato().has_value());
            QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM Fatture")), QStringLiteral("0"));
            QCOMPARE(ambiente.database.righe(scadenze), QStringList{});
            QCOMPARE(schede(f)->currentIndex(), int(frmEmissioneDocumento::SchedaScadenzario));
            QCOMPARE(g->Row(), 2);
            QCOMPARE(g->Col(), 1);
            ambiente.dialoghi.messaggi.clear();
            if (correzione == QLatin1String("data")) {
                // The picker opens on today's date, and the cell holds what it shows.
                premi(Qt::Key_Return);
                auto *picker = controllo<CasellaData>(g, QStringLiteral("DTPicker1_1"));
                QCOMPARE(QApplication::focusWidget(), picker);
                QCOMPARE(g->TextMatrix(2, 1).toString(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
                selezionaTutto(picker);
                digita(picker, QStringLiteral("30/06/2005\n"));
            } else {
                ambiente.database.apriSeparata()->eseguiScript(
                    QStringLiteral("UPDATE ModalitaPagamento SET \"GG-2\" = 60 WHERE IDModalitaPagamento = 2"));
                premi(f, QStringLiteral("cmdRicalcola"));
            }
            premi(f, QStringLiteral("cmdDocumento_0"));
        }
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Il documento corrente è stato registrato con il numero 1"});
        QTEST(ambiente.database.righe(scadenze), "registrate");
    }

    // An instalment shown without a due date (its payment mode has no days for it, or it was added
    // and left without one) is never stored without it: the registration stops on it, and once it
    // has a date every instalment is stored.
    void rataSenzaScadenza_data()
    {
        QTest::addColumn<QString>("giorni"); // of the document's payment mode
        QTest::addColumn<bool>("aggiunta");  // one more added, with an amount and no date
        QTest::addColumn<int>("rata");
        QTest::addColumn<QStringList>("registrate");
        QTest::newRow("mode without days for its first instalment")
            << "\"GG-1\" = NULL, \"GG-2\" = 30" << false << 1 << QStringList{"2005-06-30|417200"};
        QTest::newRow("instalment added without a date")
            << "\"GG-1\" = 30, \"GG-2\" = NULL" << true << 2 << QStringList{"2005-02-14|417200", "2005-06-30|50000"};
    }
    void rataSenzaScadenza()
    {
        QFETCH(QString, giorni);
        QFETCH(bool, aggiunta);
        QFETCH(int, rata);
        AmbienteDocumenti ambiente(QStringLiteral("UPDATE ModalitaPagamento SET %1 WHERE IDModalitaPagamento = 2;").arg(giorni));
        frmEmissioneDocumento *f = documentoCompilato(ambiente, 2);
        GrigliaScadenze *g = griglia(f);
        if (aggiunta) {
            schede(f)->setCurrentIndex(frmEmissioneDocumento::SchedaScadenzario);
            premi(g, QStringLiteral("Command1"));
            clicSullaCella(f, 2, 2);
            digita(QApplication::focusWidget(), QStringLiteral("5\n"));
        }
        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(g->TextMatrix(rata, 1).toString(), QString());
        QCOMPARE(ambiente.dialoghi.testi(),
                 QStringList{QStringLiteral("Attenzione! La rata %1 non ha la data di scadenza, e senza non verrebbe "
                                            "registrata.\nScegliere la data della rata oppure eliminarla.")
                                 .arg(rata)});
        QVERIFY(!f->documentoRegistrato().has_value());
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM Fatture")), QStringLiteral("0"));
        QCOMPARE(schede(f)->currentIndex(), int(frmEmissioneDocumento::SchedaScadenzario));
        QCOMPARE(g->Row(), rata);
        QCOMPARE(g->Col(), 1);
        ambiente.dialoghi.messaggi.clear();
        premi(Qt::Key_Return);
        auto *picker = controllo<CasellaData>(g, QStringLiteral("DTPicker1_1"));
        selezionaTutto(picker);
        digita(picker, QStringLiteral("30/06/2005\n"));
        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Il documento corrente è stato registrato con il numero 1"});
        QTEST(ambiente.database.righe(QStringLiteral("SELECT Scadenza || '|' || avere FROM Scadenzario ORDER BY ID")),
              "registrate");
    }

    // "&Ricalcola Scadenze" replaces the user's edits with the instalments of the current payment
    // mode, date and total.
    void ricalcolaSostituisceLeModifiche()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCompilato(ambiente, 2);
        schede(f)->setCurrentIndex(frmEmissioneDocumento::SchedaScadenzario);
        GrigliaScadenze *g = griglia(f);
        clicSullaCella(f, 1, 2);
        digita(QApplication::focusWidget(), QStringLiteral("5"));
        digita(QApplication::focusWidget(), QStringLiteral("\n"));
        QVERIFY(g->Modificato());
        schede(f)->setCurrentIndex(frmEmissioneDocumento::SchedaIntestazione);
        controllo<CasellaData>(f, QStringLiteral("dtpDataDocumento"))->setDate(QDate(2005, 2, 1));
        schede(f)->setCurrentIndex(frmEmissioneDocumento::SchedaScadenzario);
        QCOMPARE(g->TextMatrix(1, 2).toString(), QStringLiteral("5,00"));

        premi(f, QStringLiteral("cmdRicalcola"));
        QVERIFY(!g->Modificato());
        QCOMPARE(g->Rows(), 2);
        QCOMPARE(g->TextMatrix(1, 1).toString(), QStringLiteral("03/03/2005"));
        QCOMPARE(g->TextMatrix(1, 2).toString(), QStringLiteral("41,72"));

        // Not edited since: a change of register moves the amounts to Dare when the tab is shown.
        schede(f)->setCurrentIndex(frmEmissioneDocumento::SchedaIntestazione);
        controllo<QComboBox>(f, QStringLiteral("cmbRegistro"))->setCurrentIndex(1);
        schede(f)->setCurrentIndex(frmEmissioneDocumento::SchedaScadenzario);
        QVERIFY(g->TextMatrix(1, 2).isNull());
        QCOMPARE(g->TextMatrix(1, 3).toString(), QStringLiteral("41,72"));

        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(ambiente.database.righe(QStringLiteral("SELECT IDRegistro, Scadenza, avere, dare FROM Scadenzario")),
                 QStringList{"2|2005-03-03|<null>|417200"});
    }

    // On the due-date tab Tab goes through the grid, its buttons, the recalculation and the commands.
    void ordineTabScadenzario()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = documentoCompilato(ambiente, 2);
        schede(f)->setCurrentIndex(frmEmissioneDocumento::SchedaScadenzario);
        clicSullaCella(f, 1, 1);
        QStringList percorso{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 5; ++i) {
            premi(Qt::Key_Tab);
            percorso << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(percorso, (QStringList{"Griglia", "Command1", "Command2", "cmdRicalcola", "cmdDocumento_0",
                                        "cmdDocumento_1"}));
    }

    // A registration that does not happen leaves the window as it was, to be corrected and
    // registered again.
    void registrazioneFallita_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("cliente");
        QTest::addColumn<QString>("messaggio"); // its beginning
        QTest::newRow("no customer") << QString() << false << "Attenzione, non sono stati indicati i dati del cliente!";
        QTest::newRow("database error on a line")
            << RigheRifiutate << true << "Attenzione! Operazione annullata a causa dell'errore n.";
    }
    void registrazioneFallita()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, cliente);
        QFETCH(QString, messaggio);
        AmbienteDocumenti ambiente(fixture);
        frmEmissioneDocumento *f = documentoCompilato(ambiente, 2);
        if (!cliente)
            f->impostaIDCliente(0);
        const QStringList prima = stato(f);
        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        QVERIFY2(ambiente.dialoghi.messaggi[0].testo.startsWith(messaggio), qPrintable(ambiente.dialoghi.messaggi[0].testo));
        QCOMPARE(stato(f), prima);
        QVERIFY(!f->documentoRegistrato().has_value());
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM Fatture")), QStringLiteral("0"));
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM Scadenzario")), QStringLiteral("0"));
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT Scarico FROM Articoli WHERE CodiceMagazzino = 'RONDELLA'"))
                     .toDouble(),
                 0.0);

        // Corrected, it registers.
        if (!cliente)
            f->impostaIDCliente(1);
        else
            ambiente.database.apriSeparata()->eseguiScript(QStringLiteral("DROP TRIGGER trRigaRifiutata"));
        premi(f, QStringLiteral("cmdDocumento_0"));
        QVERIFY(f->documentoRegistrato().has_value());
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM Fatture_Dettagli")), QStringLiteral("2"));
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM Scadenzario")), QStringLiteral("1"));
    }
};

QV_REGISTER_TEST(tst_RegistraEmissioneDocumento);
#include "tst_RegistraEmissioneDocumento.moc"
