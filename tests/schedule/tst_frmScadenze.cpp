/*
 * Drives the instalment schedule window over the shared 2005 fixture, with the warning days saved
 * as 5 before each window opens. It covers the list, its filters and totals, editing each grid
 * column and storing the result in the Scadenzario table, and the messages for refused amounts and
 * dates. It also covers free instalments not tied to an invoice, printing, opening an instalment's
 * document, the alarm at program start and the alarm settings dialog. The helpers find instalments
 * by the key in the grid's hidden column 11, and grid row numbers start at 1 because row 0 of the
 * list holds the headers.
 */
#include "AmbienteScadenzario.h"
#include "support/GestiUtente.h"
#include "support/OperazioneAnnullata.h"
#include "support/PressioneSenzaUscita.h"
#include "support/ScritturaGriglia.h"
#include "support/TastiDiModifica.h"
#include "support/TestRegistry.h"

#include "app/MenuPrincipale.h"
#include "app/PreparaApplicazione.h"
#include "archive/frmModificaFattura.h"
#include "archive/data/ApriDocumento.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "core/frmMain.h"
#include "documents/GrigliaScadenze.h"
#include "documents/data/TestoData.h"
#include "platform/report/FinestraAnteprima.h"
#include "platform/report/Report.h"
#include "platform/ui/AperturaFinestre.h"
#include "schedule/frmControlloScadenze.h"
#include "schedule/frmScadenze.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include "core/CasellaData.h"
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace testsupport;
using documenti::ElencoScadenze;

namespace {

// Warning days 5.
class AmbienteScadenze : public AmbienteScadenzario
{
public:
    // The days value is saved before the window is created, so the window reads it on opening and
    // shows it in Text1.
    AmbienteScadenze()
    {
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("AllarmeGG"), QStringLiteral("5"));
    }

    frmScadenze *apri() { return AmbienteScadenzario::apri<frmScadenze>("mnuScadenzario"); }
};

GrigliaScadenze *griglia(const QWidget *f)
{
    // Every grid helper goes through this lookup, because the grid has its own Command1 and
    // Command2 that share names with the window's buttons.
    return controllo<GrigliaScadenze>(f, QStringLiteral("GrigliaScadenze1"));
}

// The listed instalments' keys (hidden column 11).
QStringList chiavi(const QWidget *f)
{
    QStringList id;
    const GrigliaScadenze *g = griglia(f);
    // Row 0 of the list holds the column headings, so the keys are read from row 1 up to Rows() -
    // 1.
    for (int r = 1; r < g->Rows(); ++r)
        id << g->elenco().testo(r, 11);
    return id;
}

QString etichetta(const QWidget *f, const char *nome)
{
    return controllo<QLabel>(f, QString::fromLatin1(nome))->text();
}

// The row of the grid holding an instalment.
int rigaDi(const QWidget *f, qint64 id)
{
    // The position in chiavi is off by one from the grid row because of the heading row. For
    // example, with keys {"1","2","7","5","6"}, instalment 7 is at row 3. A key not listed gives
    // -1 + 1 = 0, the heading row.
    return int(chiavi(f).indexOf(QString::number(id))) + 1;
}

// The window's own buttons (the grid has a Command1 and a Command2 of its own).
void premiInBasso(const QWidget *f, const char *nome)
{
    // The lookup is scoped to the Frame2 group box so that the window's Command1 and Command2 are
    // pressed, not the grid's.
    premi(controllo<QGroupBox>(f, QStringLiteral("Frame2")), QString::fromLatin1(nome));
}

void scegliRiga(const QWidget *f, int riga)
{
    QTableView *vista = controllo<QTableView>(griglia(f), QStringLiteral("Griglia"));
    // The view's model has no heading row, so grid row r is model row r - 1. Column 1 is used to
    // make the row current.
    vista->setCurrentIndex(vista->model()->index(riga - 1, 1));
}

QString oggi(int giorni = 0)
{
    // Today's date offset by the given number of days, formatted as the grid and the messages show
    // dates.
    return QDate::currentDate().addDays(giorni).toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

class tst_frmScadenze : public QObject
{
    Q_OBJECT

private slots:
    void apertura()
    {
        AmbienteScadenze ambiente;
        frmScadenze *f = ambiente.apri();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Scadenze fatture - Anno 2005"));
        QCOMPARE(controllo<QLineEdit>(f, QStringLiteral("Text1"))->text(), QStringLiteral("5"));
        // With 5 warning days and the default filters, five instalments are listed, in this order.
        // Turning on the paid and not-yet-due filters later brings in 3, 4 and 8.
        QCOMPARE(chiavi(f), QStringList({"1", "2", "7", "5", "6"}));
        QCOMPARE(etichetta(f, "lblTotaleDocumenti"), QStringLiteral("5"));
        QCOMPARE(etichetta(f, "lblTotaleImportoEuro"), QStringLiteral("70,00"));
        QVERIFY(f->DatiPresenti());
        const GrigliaScadenze *g = griglia(f);
        QCOMPARE(g->elenco().colore(rigaDi(f, 1), 9), QColor(255, 0, 0));
        QCOMPARE(g->elenco().colore(rigaDi(f, 2), 0), QColor(0, 0, 0xC0));
        QCOMPARE(g->elenco().testo(rigaDi(f, 5), 9), QStringLiteral("ROSSI MARIO"));
        QCOMPARE(g->elenco().testo(0, 7), QStringLiteral("N° Fattura"));
        QTableView *vista = controllo<QTableView>(g, QStringLiteral("Griglia"));
        QVERIFY(vista->isColumnHidden(11));
        QVERIFY(vista->isColumnHidden(12));
        QVERIFY(!vista->isColumnHidden(10));
        // The lists: the months, every customer (filled once the user reaches the list), the registers.
        QComboBox *periodo = controllo<QComboBox>(f, QStringLiteral("cmbPeriodo"));
        QCOMPARE(periodo->count(), 13);
        QCOMPARE(periodo->itemText(1), QStringLiteral("GENNAIO"));
        QComboBox *clienti = controllo<QComboBox>(f, QStringLiteral("cmbCliente"));
        // The customer list holds only its first entry until the user reaches the combo. Then it
        // fills with "Tutti i Clienti" plus all three named parties, including the supplier, which
        // the summary window leaves out.
        QCOMPARE(clienti->count(), 1);
        raggiungi(clienti);
        QCOMPARE(clienti->count(), 4);
        QCOMPARE(clienti->itemText(0), QStringLiteral("Tutti i Clienti"));
        QCOMPARE(clienti->itemText(1), QStringLiteral("BIANCHI (SRL) (2)"));
        QCOMPARE(clienti->currentIndex(), 0);
        QCOMPARE(controllo<QComboBox>(f, QStringLiteral("cmbRegistro"))->itemText(0), QStringLiteral("Tutti i Registri"));
    }

    void filtriDellaFinestra()
    {
        AmbienteScadenze ambiente;
        frmScadenze *f = ambiente.apri();
        clicCasella(f, "chkSaltato");
        clicCasella(f, "chkNonScadute");
        // Ticking chkSaltato and unticking chkNonScadute widens the list to all eight instalments,
        // and the amount total follows to 305,00.
        QCOMPARE(chiavi(f), QStringList({"1", "2", "3", "7", "4", "5", "6", "8"}));
        QCOMPARE(etichetta(f, "lblTotaleImportoEuro"), QStringLiteral("305,00"));
        QCOMPARE(griglia(f)->elenco().colore(rigaDi(f, 3), 1), QColor(0, 0x80, 0));
        // The paid instalment 4 has no colour in column 1, and its column 0 holds a true flag.
        QVERIFY(!griglia(f)->elenco().colore(rigaDi(f, 4), 1).isValid());
        QVERIFY(griglia(f)->TextMatrix(rigaDi(f, 4), 0).toBool());

        // The customer by the item's data, not by the brackets in its name.
        scegli(f, "cmbCliente", 1);
        // Index 1 is BIANCHI (SRL), whose instalments are 4 and 6. The filter relies on the item's
        // data, so the brackets in the name do not confuse it.
        QCOMPARE(chiavi(f), QStringList({"4", "6"}));
        scegli(f, "cmbCliente", 0);
        // Neither paid nor unpaid: documents found, nothing listed.
        clicCasella(f, "chkSaltato");
        clicCasella(f, "chkNonSaltato");
        QCOMPARE(chiavi(f), QStringList());
        QCOMPARE(etichetta(f, "lblTotaleDocumenti"), QStringLiteral("0"));
        QCOMPARE(etichetta(f, "lblTotaleImportoEuro"), QStringLiteral("0,00"));
        // With both paid and unpaid unticked, the query still finds documents, so DatiPresenti
        // stays true with an empty grid. An empty period, as for December below, gives false.
        QVERIFY(f->DatiPresenti());
        clicCasella(f, "chkNonSaltato");
        // December has no document.
        scegli(f, "cmbPeriodo", 12);
        QCOMPARE(chiavi(f), QStringList());
        QVERIFY(!f->DatiPresenti());
        scegli(f, "cmbPeriodo", 1);
        scegli(f, "cmbRegistro", 1);
        // January together with register 1 leaves instalments 1, 2, 3 and 5. Instalment 7 belongs
        // to register 2's invoice.
        QCOMPARE(chiavi(f), QStringList({"1", "2", "3", "5"}));

        // The days box takes effect at the next refresh; Enter refreshes.
        scegli(f, "cmbPeriodo", 0);
        scegli(f, "cmbRegistro", 0);
        clicCasella(f, "chkNonScadute");
        scrivi(f, QStringLiteral("Text1"), QStringLiteral("0a"));
        // The letter is refused as it is typed, leaving "0". The list is not refreshed by the edit
        // alone and still shows five instalments, until Enter reloads it with 0 warning days and
        // drops instalment 2.
        QCOMPARE(controllo<QLineEdit>(f, QStringLiteral("Text1"))->text(), QStringLiteral("0"));
        QCOMPARE(chiavi(f).size(), 5);
        digita(controllo<QLineEdit>(f, QStringLiteral("Text1")), QStringLiteral("\n"));
        QCOMPARE(chiavi(f), QStringList({"1", "7", "5", "6"}));
    }

    // The days box takes what the window can use, and says why it refuses the rest, naming the box.
    void giorniOltreIlLimite_data()
    {
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("incollato");
        QTest::addColumn<QString>("messaggio"); // "": taken, else refused, the box keeping its number
        const QString nelCampo = QStringLiteral("Impossibile inserire il testo nel campo \"Giorni\": ");
        // 32767 is the largest value the box accepts. Past it, whether typed digit by digit or
        // pasted whole, the box refuses the text and keeps its previous number.
        QTest::newRow("the largest") << "32767" << "" << "";
        QTest::newRow("typed beyond it") << "32768" << "" << nelCampo + "un numero non puo' superare 32767.";
        QTest::newRow("forty digits pasted") << "" << QString(40, QLatin1Char('4'))
                                             << nelCampo + "un numero non puo' superare 32767.";
        QTest::newRow("a letter pasted") << "" << "1a" << nelCampo + "contiene caratteri che il campo non accetta.";
        QTest::newRow("a comma typed") << "3,5" << ""
                                       << nelCampo + "il campo accetta solo numeri interi (le cifre da 0 a 9).";
    }
    void giorniOltreIlLimite()
    {
        QFETCH(QString, digitato);
        QFETCH(QString, incollato);
        QFETCH(QString, messaggio);
        AmbienteScadenze ambiente;
        frmScadenze *f = ambiente.apri();
        QLineEdit *giorni = controllo<QLineEdit>(f, QStringLiteral("Text1"));
        const QString prima = giorni->text();
        selezionaTutto(giorni);
        // The whole text is selected first, so the typed text replaces the saved 5 rather than
        // being appended to it.
        digitaDiSeguito(digitato, tastieraSu(giorni));
        if (!incollato.isEmpty())
            incollaTesto(giorni, incollato);
        // Refusal messages are shown once the key event is over, so pending events are run before
        // the checks.
        QCoreApplication::processEvents();
        // An accepted row expects the typed text. A refused one expects the text the box had
        // before the keys.
        QCOMPARE(giorni->text(), messaggio.isEmpty() ? digitato : prima);
        QCOMPARE(ambiente.dialoghi.testi(), messaggio.isEmpty() ? QStringList() : QStringList{messaggio});
    }

    // A key that makes no amount of the cell's is refused, the keys typed on after it going no
    // further: the box keeps the amount it had, nothing is saved, and only what reads is.
    void importoNonAccettato()
    {
        AmbienteScadenze ambiente;
        frmScadenze *f = ambiente.apri();
        // Clicking the grid and sending keys need the main window to be active.
        QVERIFY(QTest::qWaitForWindowActive(ambiente.principale.finestra));
        QTableView *vista = controllo<QTableView>(griglia(f), QStringLiteral("Griglia"));
        // IFNULL turns a NULL amount into a readable marker, so an unchanged NULL can be compared
        // like any other value.
        const QString avere = QStringLiteral("SELECT IFNULL(avere, '<null>') FROM Scadenzario WHERE ID = 2");
        const QString prima = ambiente.database.valore(avere);
        clicSullaRata(vista, rigaDi(f, 2), 2);
        digita(vista, QStringLiteral("1"));
        // The second comma is refused. The keys after it, "3" and Enter, are dropped instead of
        // being applied to the amount, so nothing is stored and only one message is raised.
        digitaDiSeguito(QStringLiteral("2,5,3\n"));
        QTRY_COMPARE(ambiente.dialoghi.testi(), QStringList{"Impossibile inserire il testo nel campo \"Avere\": il campo "
                                                        "accetta una sola virgola, prima dei decimali."});
        QCOMPARE(ambiente.dialoghi.messaggi[0].titolo, f->windowTitle());
        QCOMPARE(ambiente.database.valore(avere), prima);
        auto *box = casella(griglia(f), QStringLiteral("casella_2"));
        // After the refusal, the keyboard stays in the amount box (casella_2), so the user can
        // correct the value there.
        QCOMPARE(QApplication::focusWidget(), box);
        scrivi(box, QStringLiteral("12,5"));
        digita(box, QStringLiteral("\n"));
        // The stored expectations scale amounts by 10000: 12,50 is stored as 125000, 120,50 as
        // 1205000 and 99,50 as 995000.
        QCOMPARE(ambiente.database.valore(avere), QStringLiteral("125000"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
    }

    void ultimoTipoNonSiToglie()
    {
        AmbienteScadenze ambiente;
        frmScadenze *f = ambiente.apri();
        clicCasella(f, "chkFatture");
        clicCasella(f, "chkNoteDebito");
        // Unticking invoices and debit notes leaves credit note 3, whose only instalment is 5.
        QCOMPARE(chiavi(f), QStringList({"5"}));
        // Unticking the last ticked kind is refused with an exclamation message. The box is ticked
        // again and the list is left as it was.
        clicCasella(f, "chkNoteCredito");
        QCOMPARE(ambiente.dialoghi.testi(), QStringList({"E' necessario selezionare almeno un tipo di documento!"}));
        QCOMPARE(ambiente.dialoghi.messaggi.constLast().titolo, QStringLiteral("Resoconto"));
        QCOMPARE(ambiente.dialoghi.messaggi.constLast().icona, ui::Icona::Esclamazione);
        QVERIFY(controllo<QCheckBox>(f, QStringLiteral("chkNoteCredito"))->isChecked());
        QCOMPARE(chiavi(f), QStringList({"5"}));
    }

    void modificaOgniColonna_data()
    {
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("memorizzato");
        QTest::addColumn<QString>("cella");
        // Each row writes one column of instalment 1, then compares the stored field and the cell
        // text. An emptied due date becomes today, a zero or emptied amount becomes NULL, and a
        // date that does not exist (31/02) clears the payment date.
        QTest::newRow("due date") << 1 << "01/02/2005" << "Scadenza" << "2005-02-01" << "01/02/2005";
        QTest::newRow("due date emptied: today") << 1 << "" << "Scadenza" << QDate::currentDate().toString(Qt::ISODate) << oggi();
        QTest::newRow("Avere") << 2 << "120,50" << "avere" << "1205000" << "120,50";
        QTest::newRow("Avere zero") << 2 << "0,00" << "avere" << "<null>" << "0,00";
        QTest::newRow("Avere emptied") << 2 << "" << "avere" << "<null>" << "";
        QTest::newRow("Dare") << 3 << "7,00" << "dare" << "70000" << "7,00";
        QTest::newRow("payment date") << 5 << "05/03/2004" << "Data_Pagamento" << "2004-03-05" << "05/03/2004";
        QTest::newRow("payment date that is none") << 5 << "31/02/2004" << "Data_Pagamento" << "<null>" << "";
        QTest::newRow("description with an apostrophe") << 6 << "L'acconto" << "Descrizione" << "L'acconto" << "L'acconto";
    }
    void modificaOgniColonna()
    {
        QFETCH(int, colonna);
        QFETCH(QString, testo);
        QFETCH(QString, campo);
        QFETCH(QString, memorizzato);
        QFETCH(QString, cella);
        AmbienteScadenze ambiente;
        frmScadenze *f = ambiente.apri();
        GrigliaScadenze *g = griglia(f);
        const int riga = rigaDi(f, 1);
        // The cell is written directly and the save handler is called with its row and column, so
        // no editor or key handling is involved.
        g->setTextMatrix(riga, colonna, testo);
        f->GrigliaScadenze1_Salva(riga, colonna);
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT IFNULL(%1, '<null>') FROM Scadenzario WHERE ID = 1").arg(campo)),
                 memorizzato);
        QCOMPARE(g->elenco().testo(riga, colonna), cella);
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
        // The list read again shows what was stored.
        clicCasella(f, "chkNonScadute");
        clicCasella(f, "chkSaltato");
        // A zero amount is stored as NULL, so after reloading the cell is empty rather than
        // "0,00".
        QCOMPARE(griglia(f)->elenco().testo(rigaDi(f, 1), colonna), cella == QLatin1String("0,00") ? QString() : cella);
    }

    void modificheConLaGriglia()
    {
        AmbienteScadenze ambiente;
        frmScadenze *f = ambiente.apri();
        QVERIFY(QTest::qWaitForWindowActive(ambiente.principale.finestra));
        GrigliaScadenze *g = griglia(f);
        QTableView *vista = controllo<QTableView>(g, QStringLiteral("Griglia"));
        const auto clic = [vista](int riga, int colonna) { clicSullaRata(vista, riga, colonna); };
        // The paid flag, ticked and unticked.
        clic(rigaDi(f, 2), 0);
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT Saldato FROM Scadenzario WHERE ID = 2")), QStringLiteral("1"));
        clic(rigaDi(f, 2), 0);
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT Saldato FROM Scadenzario WHERE ID = 2")), QStringLiteral("0"));
        // An amount typed in its box, confirmed with Enter.
        clic(rigaDi(f, 2), 2);
        // The first key typed on the view opens the amount editor with that key in it. The rest
        // goes to whatever then has focus, so "9" followed by "9,5" gives 99,50, stored as 995000.
        digita(vista, QStringLiteral("9"));
        digita(QApplication::focusWidget(), QStringLiteral("9,5\n"));
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT avere FROM Scadenzario WHERE ID = 2")), QStringLiteral("995000"));
        // Column 4 of the row is refreshed from the saved amount.
        QCOMPARE(g->elenco().testo(rigaDi(f, 2), 4), QStringLiteral("99,50"));
    }

    // A cell's amount or date typed, then cleared with Ctrl+A and Delete (or with Delete over the
    // selection the box opens with), and another row reached: the instalment keeps no value.
    void cellaSvuotataConCanc_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("digitato"); // before the clearing; "" for the stored value only
        QTest::addColumn<int>("forma");
        QTest::addColumn<bool>("conCtrlA");
        QTest::addColumn<bool>("conClic"); // the other row reached by a click, or by the Down arrow
        QTest::addColumn<QString>("campo");
        // The FormaTasto values choose how Ctrl+A and Delete are delivered. They are passed as int
        // through the data table and cast back in the test.
        const int x11 = int(FormaTasto::X11);
        const int senzaTesto = int(FormaTasto::SenzaTesto);
        const int conLettera = int(FormaTasto::ConLettera);
        // A 15-digit amount is typed so that the cell holds text before it is cleared. The
        // stored-value rows start from what is already in the archive.
        QTest::newRow("Avere typed on an empty instalment")
            << qint64(5) << 2 << "123456789012340" << x11 << true << false << "avere";
        QTest::newRow("Avere typed, keys without text")
            << qint64(5) << 2 << "123456789012340" << senzaTesto << true << false << "avere";
        QTest::newRow("Avere typed, Ctrl+A with its letter")
            << qint64(5) << 2 << "123456789012340" << conLettera << true << true << "avere";
        QTest::newRow("stored Avere, Delete over the selection")
            << qint64(1) << 2 << "" << x11 << false << true << "avere";
        QTest::newRow("stored Dare") << qint64(5) << 3 << "" << x11 << true << true << "dare";
        QTest::newRow("payment date typed")
            << qint64(1) << 5 << "05/03/2004" << x11 << true << false << "Data_Pagamento";
    }
    void cellaSvuotataConCanc()
    {
        QFETCH(qint64, id);
        QFETCH(int, colonna);
        QFETCH(QString, digitato);
        QFETCH(int, forma);
        QFETCH(bool, conCtrlA);
        QFETCH(bool, conClic);
        QFETCH(QString, campo);
        AmbienteScadenze ambiente;
        frmScadenze *f = ambiente.apri();
        QVERIFY(QTest::qWaitForWindowActive(ambiente.principale.finestra));
        GrigliaScadenze *g = griglia(f);
        QTableView *vista = controllo<QTableView>(g, QStringLiteral("Griglia"));
        const int riga = rigaDi(f, id);
        const auto clic = [vista](int r, int c) { clicSullaRata(vista, r, c); };
        clic(riga, colonna);
        // Return opens the box with the cell's text all selected. That is why the rows without
        // Ctrl+A can clear the cell with Delete alone.
        premi(Qt::Key_Return, tastieraSu(vista)); // the box opens with the cell's text, all selected
        auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(box && box->isVisible());
        if (!digitato.isEmpty()) {
            digita(box, digitato);
            // The typed text reaches the grid's list while the box is still open, before it is
            // cleared.
            QVERIFY(!g->elenco().testo(riga, colonna).isEmpty());
        }
        if (conCtrlA)
            selezionaTutto(box, FormaTasto(forma));
        premiCanc(box, FormaTasto(forma));
        // Leaving the row, by a click on the next row or by the Down arrow, is what triggers the
        // save of the emptied value.
        if (conClic)
            clic(riga + 1, 1);
        else
            premi(Qt::Key_Down, tastieraSu(box));
        // An emptied amount or date is stored as NULL, not as zero or an empty string, and the
        // cell is left blank.
        QCOMPARE(ambiente.database.valore(
                     QStringLiteral("SELECT IFNULL(%1, '<null>') FROM Scadenzario WHERE ID = %2").arg(campo).arg(id)),
                 QStringLiteral("<null>"));
        QCOMPARE(g->elenco().testo(riga, colonna), QString());
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }

    // A whole due date typed in the picker over the whole date selected is the date stored,
    // whatever the month before it; one that does not exist is refused and the stored date stays.
    void dataInteraNelCalendario_data()
    {
        QTest::addColumn<QString>("prima");
        QTest::addColumn<bool>("conCanc"); // Delete first, over the whole date
        QTest::addColumn<QString>("digitato"); // then the picker left by Enter
        QTest::addColumn<QString>("memorizzato");
        QTest::addColumn<QString>("messaggio");
        // Each row stores the prior due date first, then types a whole date over the selected
        // picker text. Moving across a month or year boundary from a day like 30 must not shift
        // the date.
        QTest::newRow("15 January after 30 December") << "30/12/2025" << false << "15/01/2026" << "2026-01-15" << "";
        QTest::newRow("15 February after 30 January") << "30/01/2027" << false << "15/02/2027" << "2027-02-15" << "";
        QTest::newRow("30 September over February") << "15/02/2025" << true << "30/09/2025" << "2025-09-30" << "";
        // 2027 is not a leap year, so 29/02/2027 is refused and the stored 30/01/2027 stays.
        // 13/09/1752 is accepted, since the accepted range runs from 01/01/0100 to 31/12/9999.
        QTest::newRow("29 February of a common year")
            << "30/01/2027" << false << "29/02/2027" << "2027-01-30" << "La data \"29/02/2027\" non esiste: resta il 30/01/2027.";
        QTest::newRow("before 1752") << "30/01/2027" << false << "13/09/1752" << "1752-09-13" << "";
        QTest::newRow("before the dates taken")
            << "30/01/2027" << false << "31/12/0099" << "2027-01-30"
            << "La data \"31/12/0099\" è fuori dalle date ammesse (dal 01/01/0100 al 31/12/9999): resta il 30/01/2027.";
    }
    void dataInteraNelCalendario()
    {
        QFETCH(QString, prima);
        QFETCH(bool, conCanc);
        QFETCH(QString, digitato);
        QFETCH(QString, memorizzato);
        QFETCH(QString, messaggio);
        AmbienteScadenze ambiente;
        frmScadenze *f = ambiente.apri();
        QVERIFY(QTest::qWaitForWindowActive(ambiente.principale.finestra));
        GrigliaScadenze *g = griglia(f);
        QTableView *vista = controllo<QTableView>(g, QStringLiteral("Griglia"));
        const int riga = rigaDi(f, 1);
        // The prior date is set through the cell and the save handler, so that both the database
        // and the picker start from it.
        g->setTextMatrix(riga, ElencoScadenze::ColScadenza, prima);
        f->GrigliaScadenze1_Salva(riga, ElencoScadenze::ColScadenza);
        clicSullaRata(vista, riga, ElencoScadenze::ColScadenza);
        premi(Qt::Key_Return, tastieraSu(vista));
        auto *calendario = controllo<CasellaData>(g, QStringLiteral("DTPicker1_1"));
        QCOMPARE(QApplication::focusWidget(), calendario);
        selezionaTutto(calendario);
        if (conCanc)
            premiCanc(calendario);
        digita(calendario, digitato);
        premi(Qt::Key_Return, tastieraSu(calendario));
        QCoreApplication::processEvents(); // a refusal is shown once the key is over
        QCOMPARE(ambiente.dialoghi.testi(), messaggio.isEmpty() ? QStringList() : QStringList{messaggio});
        // Refused, the picker stays on the date it had: leaving it stores that one.
        if (!messaggio.isEmpty()) {
            QVERIFY(calendario->isVisible());
            premi(Qt::Key_Return, tastieraSu(calendario));
        }
        QVERIFY(!calendario->isVisible());
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT Scadenza FROM Scadenzario WHERE ID = 1")), memorizzato);
        // The cell shows the stored ISO date reformatted as dd/MM/yyyy.
        QCOMPARE(g->elenco().testo(riga, ElencoScadenze::ColScadenza),
                 QDate::fromString(memorizzato, Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy")));
    }

    // A date typed into a date cell as users type into a grid: the cell picked by one click (the
    // first key opens the editor) or opened by a double-click (nothing selected first), the date
    // typed, then Tab and another row clicked. The text typed is read whole, as every date box reads
    // it: stored as typed, or refused with the date box's message, nothing stored and the cell
    // showing what is.
    void dataDigitataNellaCella_data()
    {
        QTest::addColumn<int>("colonna");
        QTest::addColumn<bool>("doppioClic");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("memorizzato"); // empty: what was stored stays
        QTest::addColumn<QString>("messaggio");   // {cella}: the cell's stored text
        // Each tuple holds a date column, its row label and the end of its refusal message. The
        // due date names the stored date through {cella}, while an empty payment date says the
        // field stays empty.
        const std::tuple<int, const char *, QString> colonne[] = {
            {int(ElencoScadenze::ColScadenza), "due date", QStringLiteral("resta il {cella}.")},
            {int(ElencoScadenze::ColDataPagamento), "payment date", QStringLiteral("il campo resta vuoto.")}};
        // Every column gets four dates, each opened by one click and by a double-click, plus one
        // out-of-range date opened by a click only. Two-digit years such as "1/10/26" are read as
        // 2026.
        for (const auto &[colonna, nome, resta] : colonne) {
            for (const bool doppio : {false, true}) {
                const char *come = doppio ? "double-click" : "one click";
                QTest::addRow("%s, %s, 20/12/2026", nome, come) << colonna << doppio << "20/12/2026" << "2026-12-20" << "";
                QTest::addRow("%s, %s, 15/11/2026", nome, come) << colonna << doppio << "15/11/2026" << "2026-11-15" << "";
                QTest::addRow("%s, %s, 1/10/26", nome, come) << colonna << doppio << "1/10/26" << "2026-10-01" << "";
                QTest::addRow("%s, %s, 31/02/25", nome, come)
                    << colonna << doppio << "31/02/25" << "" << "La data \"31/02/25\" non esiste: " + resta;
            }
            QTest::addRow("%s, before the dates taken", nome)
                << colonna << false << "31/12/0099" << ""
                << "La data \"31/12/0099\" è fuori dalle date ammesse (dal 01/01/0100 al 31/12/9999): " + resta;
        }
    }
    void dataDigitataNellaCella()
    {
        QFETCH(int, colonna);
        QFETCH(bool, doppioClic);
        QFETCH(QString, digitato);
        QFETCH(QString, memorizzato);
        QFETCH(QString, messaggio);
        const QString campo = colonna == ElencoScadenze::ColScadenza ? QStringLiteral("Scadenza") : QStringLiteral("Data_Pagamento");
        // IFNULL maps a NULL date to an empty string, so a date field left empty can be compared
        // with prima.
        const QString lettura = QStringLiteral("SELECT IFNULL(%1, '') FROM Scadenzario WHERE ID = 1").arg(campo);
        AmbienteScadenze ambiente;
        frmScadenze *f = ambiente.apri();
        QVERIFY(QTest::qWaitForWindowActive(ambiente.principale.finestra));
        GrigliaScadenze *g = griglia(f);
        QTableView *vista = controllo<QTableView>(g, QStringLiteral("Griglia"));
        const QString prima = ambiente.database.valore(lettura);
        // The cell's text is read before any typing, because a refusal message for the due date
        // names it.
        const QString cella = g->elenco().testo(rigaDi(f, 1), colonna);
        const auto puntoCella = [&](qint64 id, int c) {
            return vista->visualRect(vista->model()->index(rigaDi(f, id) - 1, c)).center();
        };
        if (doppioClic)
            testsupport::doppioClic(vista->viewport(), puntoCella(1, colonna));
        else
            clic(vista->viewport(), puntoCella(1, colonna));
        // The text is typed wherever focus is. After a single click, the first key opens the
        // editor. After a double-click, the editor is already open with nothing selected.
        testsupport::digita(digitato);
        premi(Qt::Key_Tab);
        QCoreApplication::processEvents(); // a refusal is told once the key is over
        QCOMPARE(ambiente.dialoghi.testi(),
                 messaggio.isEmpty() ? QStringList() : QStringList{messaggio.replace(QLatin1String("{cella}"), cella)});
        if (!messaggio.isEmpty()) {
            QCOMPARE(ambiente.dialoghi.messaggi[0].titolo, f->windowTitle());
            QCOMPARE(ambiente.dialoghi.messaggi[0].icona, ui::Icona::Esclamazione);
        }
        // Clicking a cell of another row ends the edit, so the value or the refusal is settled
        // before the database is read.
        clic(vista->viewport(), puntoCella(2, ElencoScadenze::ColDescrizione));
        QCoreApplication::processEvents();
        const QString atteso = memorizzato.isEmpty() ? prima : memorizzato;
        QCOMPARE(ambiente.database.valore(lettura), atteso);
        // When a date is refused, the expected value is the previous one, and the cell has to show
        // it as TestoData formats it.
        QCOMPARE(g->elenco().testo(rigaDi(f, 1), colonna), documenti::TestoData(QDate::fromString(atteso, Qt::ISODate)));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), messaggio.isEmpty() ? 0 : 1);
    }

    // A text a cell cannot take, left by Tab, then another row clicked: the cell shows again what is
    // stored, which the message names, and "A&ggiorna" finds the same.
    void testoRifiutatoMostraIlMemorizzato_data()
    {
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("cella"); // as stored
        QTest::addColumn<QString>("messaggio");
        // Each refused text leaves the stored value in place. The cell goes back to that value,
        // the message names it, and a refresh with A&ggiorna shows the same.
        QTest::newRow("amount with a point")
            << 2 << "0.500" << "avere" << "100,00"
            << "Attenzione! Il campo \"Avere\" non accetta \"0.500\": il punto separa le migliaia (1.234,56), la "
               "virgola i decimali.\nIl campo resta \"100,00\".";
        // As every date box refuses a date.
        QTest::newRow("payment date that does not exist") << 5 << "29/02/2025" << "Data_Pagamento" << "01/02/2005"
                                                          << "La data \"29/02/2025\" non esiste: resta il 01/02/2005.";
        // "1/1/1" is reported as not existing, not as out of range.
        QTest::newRow("payment date of one-digit year") << 5 << "1/1/1" << "Data_Pagamento" << "01/02/2005"
                                                        << "La data \"1/1/1\" non esiste: resta il 01/02/2005.";
        QTest::newRow("payment date before the dates taken")
            << 5 << "01/01/0001" << "Data_Pagamento" << "01/02/2005"
            << "La data \"01/01/0001\" è fuori dalle date ammesse (dal 01/01/0100 al 31/12/9999): resta il 01/02/2005.";
    }
    void testoRifiutatoMostraIlMemorizzato()
    {
        QFETCH(int, colonna);
        QFETCH(QString, digitato);
        QFETCH(QString, campo);
        QFETCH(QString, cella);
        AmbienteScadenze ambiente;
        // A payment date is stored on instalment 1 before the window opens, so the payment-date
        // rows have a stored value for the message and the cell.
        modMain::ConnessioneDB().esegui(QStringLiteral("UPDATE Scadenzario SET Data_Pagamento = '2005-02-01' WHERE ID = 1"));
        frmScadenze *f = ambiente.apri();
        QVERIFY(QTest::qWaitForWindowActive(ambiente.principale.finestra));
        QTableView *vista = controllo<QTableView>(griglia(f), QStringLiteral("Griglia"));
        const QString memorizzato = QStringLiteral("SELECT %1 FROM Scadenzario WHERE ID = 1").arg(campo);
        const QString prima = ambiente.database.valore(memorizzato);
        clicSullaRata(vista, rigaDi(f, 1), colonna);
        premi(Qt::Key_Return, tastieraSu(vista)); // the box opens with the cell's text, all selected
        digita(QApplication::focusWidget(), digitato);
        premi(Qt::Key_Tab);
        QCoreApplication::processEvents();
        clicSullaRata(vista, rigaDi(f, 2), 1);
        QCoreApplication::processEvents();
        QFETCH(QString, messaggio);
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{messaggio});
        QCOMPARE(griglia(f)->elenco().testo(rigaDi(f, 1), colonna), cella);
        QCOMPARE(ambiente.database.valore(memorizzato), prima);
        // Command1 of Frame2 reloads the list, so this checks the database as well as the grid's
        // copy.
        premiInBasso(f, "Command1");
        QCOMPARE(griglia(f)->elenco().testo(rigaDi(f, 1), colonna), cella);
    }

    // A text its cell cannot take in the open editor (a due date that does not exist in the picker,
    // an amount with a point in its box), then "&Chiudi" pressed: by its access key or an assistive
    // tool while the editor keeps the keyboard, in a quick chord, or inside the wait of the message
    // that Enter in the picker brings. The message ends the action, once;
    // the window is not torn down under it (it is over the editor, in the window): the window stays
    // whole, the database as it was, the editor open with the keyboard, on the value it kept.
    void chiusuraConUnaCellaRifiutata_data()
    {
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("messaggio"); // {cella}: the cell's stored text
        QTest::addColumn<QString>("tenuto"); // what the editor shows then
        // {cella} is replaced in the test by the cell's text before editing. The editor is
        // expected to keep showing that same stored text.
        const QString data = QStringLiteral("La data \"31/02/25\" non esiste: resta il {cella}.");
        // The due-date rows press the button either in a quick chord or during the wait of the
        // message that Enter in the picker brings. The amount rows use the access key, the
        // assistive press or the chord.
        for (const auto &[modo, nome] : {std::pair{Pressione::AccordoRapido, "quick chord"},
                                         std::pair{Pressione::TastoNelMessaggio, "access key in the message's wait"},
                                         std::pair{Pressione::AccessibilitaNelMessaggio, "assistive press in the message's wait"}})
            QTest::addRow("due date, %s", nome) << int(ElencoScadenze::ColScadenza) << "31/02/25" << int(modo) << data
                                                << "{cella}";
        const QString importo = QStringLiteral("Attenzione! Il campo \"Avere\" non accetta \"0.500\": il punto separa le "
                                               "migliaia (1.234,56), la virgola i decimali.\nIl campo resta \"{cella}\".");
        for (const auto &[modo, nome] : {std::pair{Pressione::TastoDiAccesso, "access key"},
                                         std::pair{Pressione::Accessibilita, "assistive press"},
                                         std::pair{Pressione::AccordoRapido, "quick chord"}})
            QTest::addRow("amount, %s", nome) << int(ElencoScadenze::ColAvere) << "0.500" << int(modo) << importo << "{cella}";
    }
    void chiusuraConUnaCellaRifiutata()
    {
        QFETCH(int, colonna);
        QFETCH(int, modo);
        AmbienteScadenze ambiente;
        frmScadenze *f = ambiente.apri();
        QVERIFY(QTest::qWaitForWindowActive(ambiente.principale.finestra));
        // Messages are recorded without being shown as windows, so the press can land while the
        // message is pending.
        ambiente.dialoghi.mostraComeFinestre(false);
        QTableView *vista = controllo<QTableView>(griglia(f), QStringLiteral("Griglia"));
        const QString cella = griglia(f)->elenco().testo(rigaDi(f, 1), colonna);
        // Due date and amount are concatenated into one value, so a single comparison catches a
        // change to either.
        const QString memorizzato = QStringLiteral("SELECT Scadenza || '|' || avere FROM Scadenzario WHERE ID = 1");
        const QString prima = ambiente.database.valore(memorizzato);
        clicSullaRata(vista, rigaDi(f, 1), colonna);
        premi(Qt::Key_Return, tastieraSu(vista)); // the editor opens on the cell, all selected
        QWidget *editore = QApplication::focusWidget();
        selezionaTutto(editore);
        QFETCH(QString, digitato);
        digita(editore, digitato);
        // QPointer becomes null if the window is deleted, so the check below can tell a closed
        // window from an open one.
        const QPointer<frmScadenze> finestra(f);
        QVERIFY(premiSenzaUscire(f, controllo<QPushButton>(f, QStringLiteral("cmdOk")), Pressione(modo), &ambiente.dialoghi));
        // Waiting 50 ms lets a deferred deletion or close run before the window is checked.
        QTest::qWait(50); // a window closed would be gone by now
        QVERIFY(finestra);
        QVERIFY(f->isVisible());
        QFETCH(QString, messaggio);
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{messaggio.replace(QLatin1String("{cella}"), cella)});
        QCOMPARE(ambiente.database.valore(memorizzato), prima);
        QCOMPARE(QApplication::focusWidget(), editore);
        QFETCH(QString, tenuto);
        // The editor keeps the keyboard and holds the stored cell text, not the refused text.
        QCOMPARE(qobject_cast<const QLineEdit *>(editore)->text(), tenuto.replace(QLatin1String("{cella}"), cella));
    }

    // The days box and the grid's cell editors take Delete and the other editing keys as a box
    // without filter does.
    void tastiDiModificaNeiCampiFiltrati()
    {
        AmbienteScadenze ambiente;
        frmScadenze *f = ambiente.apri();
        QStringList provate;
        // An empty join means that no filtered box handled an editing key differently from a plain
        // box. provate records which boxes were actually tried.
        QCOMPARE(differenzeNeiCampiFiltrati(f, provate, {}, apriCasellaDellaRata).join(QLatin1Char('\n')), QString());
        QCOMPARE(provate.join(QLatin1Char(' ')), QStringLiteral("DTPicker1_1 Text1 casella_2 casella_3 casella_5"));
    }

    void scritturaFallitaRicaricaLElenco()
    {
        AmbienteScadenze ambiente;
        frmScadenze *f = ambiente.apri();
        // Another window rewrote the invoice's instalments under new keys.
        ambiente.database.apriSeparata()->esegui(QStringLiteral("UPDATE Scadenzario SET ID = ID + 100 WHERE IDDocumento = 1"));
        GrigliaScadenze *g = griglia(f);
        const int riga = rigaDi(f, 1);
        g->setTextMatrix(riga, 2, QStringLiteral("1,00"));
        // The save fails, a message is shown and a reload is requested. attendi lets that reload
        // run.
        f->GrigliaScadenze1_Salva(riga, 2);
        QCOMPARE(ambiente.dialoghi.testi(), QStringList({"La scadenza non è più in archivio: l'elenco viene aggiornato."}));
        AmbienteFinestre::attendi();
        QCOMPARE(chiavi(f), QStringList({"101", "102", "7", "5", "6"}));
        // Instalment 101 keeps its original 100,00, so the 1,00 written on the old key was not
        // applied.
        QCOMPARE(g->elenco().testo(rigaDi(f, 101), 2), QStringLiteral("100,00"));
    }

    void scadenzeLibere()
    {
        AmbienteScadenze ambiente;
        frmScadenze *f = ambiente.apri();
        // Each press of the grid's own Command1 adds a free instalment, with its own key, due
        // today.
        for (int volta = 0; volta < 2; ++volta)
            premi(griglia(f), QStringLiteral("Command1"));
        GrigliaScadenze *g = griglia(f);
        const QString prima = g->elenco().testo(g->Rows() - 2, 11);
        const QString seconda = g->elenco().testo(g->Rows() - 1, 11);
        QVERIFY(!prima.isEmpty() && !seconda.isEmpty() && prima != seconda);
        QCOMPARE(g->elenco().testo(g->Rows() - 1, 1), oggi());
        // Free instalments share one placeholder row in Fatture with IDFattura -1, so two
        // additions still leave a single row.
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM Fatture WHERE IDFattura = -1")), QStringLiteral("1"));
        // Its amount typed afterwards updates it.
        g->setTextMatrix(g->Rows() - 1, 2, QStringLiteral("15,00"));
        // The new row's key is already in column 11, so typing its amount updates that instalment:
        // 15,00 is stored as 150000.
        f->GrigliaScadenze1_Salva(g->Rows() - 1, 2);
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT avere FROM Scadenzario WHERE ID = ") + seconda), QStringLiteral("150000"));

        // Refreshed, listed under number 0 without customer; "Apri &Fattura" on it says it is no invoice.
        premiInBasso(f, "Command1");
        const int libera = rigaDi(f, seconda.toLongLong());
        // After the reload, the free instalment is listed under document number 0 with no customer
        // name.
        QCOMPARE(g->elenco().testo(libera, 7), QStringLiteral("0"));
        QCOMPARE(g->elenco().testo(libera, 9), QString());
        QCOMPARE(g->elenco().testo(libera, 2), QStringLiteral("15,00"));
        scegliRiga(f, libera);
        premiInBasso(f, "Command2");
        QCOMPARE(ambiente.dialoghi.testi(), QStringList({"Non è una Fattura"}));
        // The window's Apri Fattura refuses a free instalment with an informative message that has
        // no icon, and opens nothing.
        QCOMPARE(ambiente.dialoghi.messaggi.constLast().icona, ui::Icona::Nessuna);
        f->close();
        AmbienteFinestre::attendi();

        // A later working year lists them too, and adds its own to the same placeholders.
        contesto().annoRiferimento = QStringLiteral("2006");
        f = ambiente.apri();
        QCOMPARE(f->windowTitle(), QStringLiteral("Scadenze fatture - Anno 2006"));
        QCOMPARE(chiavi(f), QStringList({prima, seconda}));
        premi(griglia(f), QStringLiteral("Command1"));
        const QString terza = griglia(f)->elenco().testo(3, 11);
        premiInBasso(f, "Command1");
        QCOMPARE(chiavi(f), QStringList({prima, seconda, terza}));

        // Deleted after the grid's question; cancelled, nothing goes.
        g = griglia(f);
        scegliRiga(f, 1);
        // The answer is queued before the grid's Command2 asks. The first, cancelled, press
        // deletes nothing, and the second deletes the first row's instalment.
        ambiente.dialoghi.rispondi(ui::Risposta::Annulla);
        premi(g, QStringLiteral("Command2"));
        ambiente.dialoghi.rispondi(ui::Risposta::Ok);
        premi(g, QStringLiteral("Command2"));
        QCOMPARE(ambiente.dialoghi.testi().constLast(), QStringLiteral("Elimino la scadenza del %1 ?").arg(oggi()));
        // The free instalments are linked by IDDocumento -1, so two remain once the first one is
        // deleted.
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM Scadenzario WHERE IDDocumento = -1")), QStringLiteral("2"));
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM Scadenzario WHERE ID = ") + prima), QStringLiteral("0"));
        premiInBasso(f, "Command1");
        QCOMPARE(chiavi(f), QStringList({seconda, terza}));
    }

    // Eleven instalments of the largest amount the grid took before it held amounts to what a cell
    // can hold, stored on invoice 1: the window opens with them and their balance, and prints them.
    void importiGiaInArchivio()
    {
        AmbienteScadenze ambiente;
        // Eleven rows of 999999999999999900 are added to invoice 1. With the scale of 10000 each
        // reads 99.999.999.999.999,99 in the grid.
        for (int i = 0; i < 11; ++i)
            modMain::ConnessioneDB().esegui(
                QStringLiteral("INSERT INTO Scadenzario (IDDocumento, Saldato, Scadenza, avere) VALUES (1, 0, ?, ?)"),
                {giornoDaOggi(-2), qint64(999999999999999900)});
        frmScadenze *f = ambiente.apri();
        QCOMPARE(chiavi(f).size(), 5 + 11);
        QCOMPARE(griglia(f)->elenco().testo(rigaDi(f, 11), 2), QStringLiteral("99.999.999.999.999,99"));
        // 11 × 99.999.999.999.999,99 = 1.099.999.999.999.999,89, plus the 70,00 of the five
        // default instalments, gives 1.100.000.000.000.069,89. The total must hold that figure
        // without losing the cents.
        QCOMPARE(etichetta(f, "lblTotaleImportoEuro"), QStringLiteral("1.100.000.000.000.069,89"));
        QVERIFY(f->DatiPresenti());
        premiInBasso(f, "cmdStampa");
        QCOMPARE(ambiente.dialoghi.testi(), QStringList());
        report::Report &stampa = report::layout(QStringLiteral("arptScadenzario"));
        QVERIFY(stampa.finestraAnteprima() && stampa.finestraAnteprima()->isVisible());
        QCOMPARE(stampa.dati().principale.righe(), 5 + 11);
        // The printed header label Label39 repeats the same balance.
        QCOMPARE(stampa.controllo(QStringLiteral("H"), QStringLiteral("Label39")).testo,
                 QStringLiteral("1.100.000.000.000.069,89"));
        stampa.finestraAnteprima()->close();
    }

    void apriFattura()
    {
        AmbienteScadenze ambiente;
        QList<archivio::DocumentoDaAprire> aperti;
        // Opening requests for types 2 to 5 are recorded instead of opening forms. The handlers
        // are cleared again before the comparisons, so a failed comparison cannot leave them
        // installed for later tests.
        for (int tipo = 2; tipo <= 5; ++tipo)
            archivio::ImpostaApriDocumento(tipo, [&aperti](const archivio::DocumentoDaAprire &d) { aperti << d; });
        frmScadenze *f = ambiente.apri();
        for (qint64 id : {5, 7, 6}) {
            scegliRiga(f, rigaDi(f, id));
            premiInBasso(f, "Command2");
        }
        for (int tipo = 2; tipo <= 5; ++tipo)
            archivio::ImpostaApriDocumento(tipo, {});
        QCOMPARE(aperti.size(), 3);
        // The credit note as a credit note; register 2's invoice in its register; the debit note.
        QCOMPARE(QList<int>({aperti[0].tipo, aperti[0].numero, aperti[0].registro, aperti[0].anno}), QList<int>({4, 3, 1, 2005}));
        QCOMPARE(QList<int>({aperti[1].tipo, aperti[1].numero, aperti[1].registro}), QList<int>({2, 1, 2}));
        QCOMPARE(QList<int>({aperti[2].tipo, aperti[2].numero}), QList<int>({5, 4}));
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }

    // An invoice gone since the list was read (its number changed meanwhile): the schedule's own box
    // names its routine and module, no editor is left open, and the schedule stays.
    void fatturaScomparsaNelSuoRiquadro()
    {
        AmbienteScadenze ambiente;
        // PreparaApplicazione installs the program's own openers and returns a translator, which
        // the unique_ptr deletes when the test ends.
        const std::unique_ptr<QTranslator> traduzione(PreparaApplicazione()); // the program's own openers
        frmScadenze *f = ambiente.apri();
        scegliRiga(f, rigaDi(f, 1));
        // Renumbering the invoice after the list was read means that Apri Fattura no longer finds
        // it by the number shown.
        modMain::ConnessioneDB().esegui(QStringLiteral("UPDATE Fatture SET NumeroDocumento = 99 WHERE IDFattura = 1"));
        premiInBasso(f, "Command2");
        AmbienteFinestre::attendi();
        // The openers installed by PreparaApplicazione are cleared before the checks, so later
        // tests start without them.
        for (int tipo = 1; tipo <= 5; ++tipo)
            archivio::ImpostaApriDocumento(tipo, {});
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        verificaOperazioneAnnullata(ambiente.dialoghi.messaggi[0], QStringLiteral("ApriFattura"), QStringLiteral("frmScadenze"));
        // The verifying helper reports failures with its own checks and cannot end this test, so a
        // recorded failure is checked here to stop early.
        if (QTest::currentTestFailed())
            return;
        // No invoice editor is left open, and the schedule window that is still open is the same
        // one.
        QCOMPARE(ambiente.aperta<frmModificaFattura>(), nullptr);
        QCOMPARE(ambiente.aperta<frmScadenze>(), f);
    }

    void allarmeAllAvvio_data()
    {
        QTest::addColumn<QString>("allarme");
        QTest::addColumn<bool>("dovute");
        QTest::addColumn<QString>("elencate");
        // With the alarm on and unpaid instalments due within 5 days, starting the main window
        // opens the schedule by itself, listing 5 documents. Marking everything paid, or turning
        // the alarm off, leaves the main window with no child.
        QTest::newRow("alarm, instalments due") << "1" << true << "5";
        QTest::newRow("alarm, nothing due") << "1" << false << "";
        QTest::newRow("no alarm") << "0" << true << "";
    }
    void allarmeAllAvvio()
    {
        QFETCH(QString, allarme);
        QFETCH(bool, dovute);
        QFETCH(QString, elencate);
        AmbienteScadenze ambiente;
        if (!dovute)
            ambiente.database.apriSeparata()->esegui(QStringLiteral("UPDATE Scadenzario SET Saldato = 1"));
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("Allarme"), allarme);
        frmMain principale(MenuPrincipale::Voci());
        principale.show();
        QVERIFY(QTest::qWaitForWindowActive(&principale));
        // The alarm window is opened after the main window is shown, so pending work is awaited
        // before the children are counted.
        AmbienteFinestre::attendi();
        const QList<QMdiSubWindow *> figli = principale.areaFinestre()->subWindowList();
        QCOMPARE(figli.size(), elencate.isEmpty() ? 0 : 1);
        if (!elencate.isEmpty()) {
            auto *f = qobject_cast<frmScadenze *>(figli.constFirst()->widget());
            QVERIFY(f && figli.constFirst()->isVisible());
            QVERIFY(!figli.constFirst()->isMinimized());
            QCOMPARE(etichetta(f, "lblTotaleDocumenti"), elencate);
            // Instalment 1 is in red in column 1.
            QCOMPARE(griglia(f)->elenco().colore(rigaDi(f, 1), 1), QColor(255, 0, 0));
        }
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }

    void impostazioniAllarme_data()
    {
        QTest::addColumn<bool>("spunta");
        QTest::addColumn<QString>("giorni");
        QTest::addColumn<QString>("allarme");
        QTest::addColumn<QString>("salvati");
        // The days text is stored as a whole number: "3,9" is saved as 3, while letters, an empty
        // box or a negative number are saved as 0. The tick is saved as 1 or 0.
        QTest::newRow("on, 3,9 days") << true << "3,9" << "1" << "3";
        QTest::newRow("off, letters") << false << "abc" << "0" << "0";
        QTest::newRow("empty") << true << "" << "1" << "0";
        QTest::newRow("negative") << true << "-4" << "1" << "0";
    }
    void impostazioniAllarme()
    {
        QFETCH(bool, spunta);
        QFETCH(QString, giorni);
        QFETCH(QString, allarme);
        QFETCH(QString, salvati);
        AmbienteScadenze ambiente;
        {
            frmControlloScadenze dialogo;
            QCOMPARE(dialogo.windowTitle(), QStringLiteral("Controllo Scadenze"));
            QVERIFY(!controllo<QCheckBox>(&dialogo, QStringLiteral("Check1"))->isChecked());
            // The dialog starts from the saved settings: the alarm unticked, and the 5 days saved
            // by AmbienteScadenze.
            QCOMPARE(controllo<QLineEdit>(&dialogo, QStringLiteral("Text1"))->text(), QStringLiteral("5"));
            controllo<QCheckBox>(&dialogo, QStringLiteral("Check1"))->setChecked(spunta);
            controllo<QLineEdit>(&dialogo, QStringLiteral("Text1"))->setText(giorni);
            dialogo.show();
            // The dialog is closed through its close handler, which is the path that saves the
            // values.
            chiudiDalGestore(&dialogo);
        }
        QCOMPARE(impostazioni::leggi(impostazioni::Impostazioni, QStringLiteral("Allarme")), allarme);
        QCOMPARE(impostazioni::leggi(impostazioni::Impostazioni, QStringLiteral("AllarmeGG")), salvati);
        frmControlloScadenze riaperto;
        QCOMPARE(controllo<QCheckBox>(&riaperto, QStringLiteral("Check1"))->isChecked(), spunta);
    }
};

QV_REGISTER_TEST(tst_frmScadenze);
#include "tst_frmScadenze.moc"
