/*
 * Tests the customer and supplier card: a search loads one record into its boxes and destination
 * list, cmdCliente_0 checks the entries and writes them back, and the destinations tab adds and
 * deletes rows. Each test seeds SQL, opens the card as a child window, loads a record with cerca
 * and then compares widgets, the recorded dialogs and the stored values read back with SQL.
 * Answers to the card's questions are scripted with ambiente.dialoghi.rispondi before the button
 * that asks; where none is scripted, the tests expect the recorder to answer Yes.
 */
#include "support/AmbienteFinestre.h"
#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"

#include "customers/SchedaCliente.h"
#include "customers/frmRegistraCliente.h"
#include "customers/frmVariazioneCliente.h"
#include "platform/ui/AperturaFinestre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

using namespace testsupport;

namespace {

// Customers 1 and 2 and supplier 3 (Tipo 'F', found by VAT number). Customer 1 has payment 4,
// price list 0, a 15 discount and an exemption. Customer 2 has mostly NULLs, price list 3 and no
// destinations. Customer 1's destinations are inserted with ID 12 before ID 10.
const QString Anagrafiche = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, Indirizzo, Citta, Cap, ABI, CAB, Telefono, Tipo, IDpagamento, IDListino, "
    "ScontoMaggiorazione1, EsenteIva, DescrizioneEsenzioneIVA, EstremiEsenzioneIVA, NoteGeneriche, VisualizzaNoteSuDocumenti) VALUES "
    "(1, 'ROSSI MARIO', 'Via Roma 1', 'Roma', '00184', '', '', '06 1234', 'C', 4, 0, 15, 1, 'Esente I.V.A. ART. 8/1A', 'prot. 3', 'nota', 1),"
    "(2, 'VERDI', 'Via Po 2', 'Torino', '10100', NULL, NULL, NULL, 'C', 1, 3, 0, 0, NULL, NULL, NULL, 0);"
    "INSERT INTO Clienti (IDCliente, Cliente, Indirizzo, Citta, PartitaIva, Tipo, IDpagamento, IDListino) VALUES "
    "(3, 'ROSSINI FORNITURE', 'Via Dora 3', 'Ivrea', '99988877766', 'F', 2, 1);"
    "INSERT INTO DestinazioneMerceClienti (IDDestinazione, IDCliente, Destinazione, Indirizzo, Citta, Provincia, Cap) VALUES "
    "(12, 1, 'Negozio', 'Via Due 2', 'Roma', 'RM', '00100'), (10, 1, 'Magazzino', 'Via Uno 1', 'Fiumicino', 'RM', '00054');");

frmVariazioneCliente *apriScheda()
{
    // Opens a fresh card as a child window each time; the returned pointer is used until the card
    // closes.
    return ui::apri<frmVariazioneCliente>(ui::ModoApertura::Figlia);
}

// Types the key into the search box and presses Enter there.
void cerca(frmVariazioneCliente *scheda, int campo, const QString &chiave)
{
    // The combo picks which field the search uses: the tests use index 0 for the name and 2 for
    // the VAT number.
    controllo<QComboBox>(scheda, QStringLiteral("Combo2"))->setCurrentIndex(campo);
    scrivi(scheda, QStringLiteral("txtCercaCliente"), chiave);
    // Enter goes to the search box itself, so the search starts from that box's key handling, not
    // from a button.
    premi(Qt::Key_Return, tastieraSu(controllo<QLineEdit>(scheda, QStringLiteral("txtCercaCliente"))));
}

QString testo(const QWidget *scheda, const QString &nome)
{
    return controllo<QLineEdit>(scheda, nome)->text();
}

// All columns joined with commas: name, city, address, province, Cap, as the expected strings
// show. An empty cell leaves two commas side by side.
QStringList righeDestinazioni(const QWidget *scheda)
{
    const QAbstractItemModel *modello = controllo<QTreeView>(scheda, QStringLiteral("lvwDestinazioni"))->model();
    QStringList righe;
    for (int r = 0; r < modello->rowCount(); ++r) {
        QStringList celle;
        for (int c = 0; c < modello->columnCount(); ++c)
            celle << modello->index(r, c).data().toString();
        righe << celle.join(QLatin1Char(','));
    }
    return righe;
}

void selezionaDestinazione(frmVariazioneCliente *scheda, int riga)
{
    // The destinations tab is brought forward first so the list is visible and takes the click.
    scheda->scheda()->MostraScheda(SchedaCliente::SchedaDestinazioni);
    clicSullaRiga(controllo<QTreeView>(scheda, QStringLiteral("lvwDestinazioni")), riga);
}

} // namespace

class tst_frmVariazioneCliente : public QObject
{
    Q_OBJECT

private slots:
    void caricaIlCliente()
    {
        AmbienteFinestre ambiente(Anagrafiche);
        auto *scheda = apriScheda();
        QCOMPARE(scheda->windowTitle(), QStringLiteral("Visualizza - Modifica Cliente / Fornitore"));
        // The card reports -3 before any search and -1 after a failed one (see
        // laRicercaPerNomeSegueLOpzione), neither a real customer ID.
        QCOMPARE(scheda->IDClienteCorrente(), -3);
        cerca(scheda, 0, QStringLiteral("ros")); // ROSSINI FORNITURE is a supplier: one match
        QCOMPARE(scheda->IDClienteCorrente(), 1);
        QCOMPARE(testo(scheda, QStringLiteral("txtCercaCliente")), QStringLiteral("ros")); // Enter was not typed
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
        QCOMPARE(testo(scheda, QStringLiteral("txtAnagrafica_0")), QStringLiteral("ROSSI MARIO"));
        QCOMPARE(testo(scheda, QStringLiteral("txtAnagrafica_5")), QStringLiteral("00184"));
        QCOMPARE(testo(scheda, QStringLiteral("txtAnagrafica_6")), QStringLiteral("06 1234"));
        // Boxes 16 to 18 hold the three discounts: the first is 15, the second was never set and
        // shows "0", and the third is checked in scontoOltreIlCentoNonSiSalva.
        QCOMPARE(testo(scheda, QStringLiteral("txtAnagrafica_16")), QStringLiteral("15"));
        QCOMPARE(testo(scheda, QStringLiteral("txtAnagrafica_17")), QStringLiteral("0"));
        QVERIFY(controllo<QRadioButton>(scheda, QStringLiteral("Option1"))->isChecked());
        // Price list 0 selects nothing, while VERDI's price list 3 below selects the entry whose
        // text is "3".
        QCOMPARE(controllo<QComboBox>(scheda, QStringLiteral("Combo1"))->currentIndex(), -1); // price list 0
        QVERIFY(controllo<QCheckBox>(scheda, QStringLiteral("chkEsenteIva"))->isChecked());
        QCOMPARE(controllo<QComboBox>(scheda, QStringLiteral("cmbDescrizioneEsenzioneIVA"))->currentText(),
                 QStringLiteral("Esente I.V.A. ART. 8/1A"));
        QCOMPARE(testo(scheda, QStringLiteral("txtEstremiEsenzioneIVA")), QStringLiteral("prot. 3"));
        QCOMPARE(controllo<QPlainTextEdit>(scheda, QStringLiteral("txtNoteGeneriche"))->toPlainText(), QStringLiteral("nota"));
        QVERIFY(controllo<QCheckBox>(scheda, QStringLiteral("chkVisualizzaNoteSuDocumenti"))->isChecked());
        QCOMPARE(controllo<QLabel>(scheda, QStringLiteral("lblModalitaPagamento_0"))->text(), QStringLiteral("RI.BA. 30 GG D.F."));
        QVERIFY(controllo<QListWidget>(scheda, QStringLiteral("List1"))->selectedItems().isEmpty());
        // In the database's own order.
        QCOMPARE(righeDestinazioni(scheda), (QStringList{QStringLiteral("Magazzino,Fiumicino,Via Uno 1,RM,00054"),
                                                         QStringLiteral("Negozio,Roma,Via Due 2,RM,00100")}));

        // A second search replaces everything, the destinations included.
        cerca(scheda, 0, QStringLiteral("VERDI"));
        QCOMPARE(testo(scheda, QStringLiteral("txtAnagrafica_0")), QStringLiteral("VERDI"));
        QCOMPARE(controllo<QComboBox>(scheda, QStringLiteral("Combo1"))->currentText(), QStringLiteral("3"));
        QVERIFY(!controllo<QCheckBox>(scheda, QStringLiteral("chkEsenteIva"))->isChecked());
        // VERDI has no destinations, so an empty list shows the earlier customer's rows were
        // cleared, not kept.
        QCOMPARE(righeDestinazioni(scheda), QStringList());
    }

    void laRicercaPerNomeSegueLOpzione()
    {
        AmbienteFinestre ambiente(Anagrafiche);
        auto *scheda = apriScheda();
        // With the customers option, a supplier's name is not found: one "no record" message and
        // an ID of -1.
        cerca(scheda, 0, QStringLiteral("ROSSINI"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        QCOMPARE(ambiente.dialoghi.messaggi[0].testo, QStringLiteral("Nessun record trovato!"));
        QCOMPARE(ambiente.dialoghi.messaggi[0].titolo, QStringLiteral("Cliente"));
        QCOMPARE(scheda->IDClienteCorrente(), -1);

        // Loading a supplier checks Option2, so the card's option follows the record loaded.
        cerca(scheda, 2, QStringLiteral("99988")); // the VAT number finds it whatever the option
        QCOMPARE(scheda->IDClienteCorrente(), 3);
        QVERIFY(controllo<QRadioButton>(scheda, QStringLiteral("Option2"))->isChecked());
        // Now the name search looks among suppliers: ROSSI MARIO, a customer, is not a match.
        cerca(scheda, 0, QStringLiteral("ROSSI"));
        // Under the suppliers option "ROSSI" matches ROSSINI FORNITURE again, so the ID stays 3
        // and no new "not found" message appears.
        QCOMPARE(scheda->IDClienteCorrente(), 3);
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
    }

    void aggiorna()
    {
        AmbienteFinestre ambiente(Anagrafiche);
        auto *scheda = apriScheda();
        cerca(scheda, 0, QStringLiteral("ROSSI"));
        scrivi(scheda, QStringLiteral("txtAnagrafica_6"), QStringLiteral("06 999"));
        // Switching to Option2 saves the customer as type F.
        clicSulSegno(controllo<QRadioButton>(scheda, QStringLiteral("Option2")));
        premi(scheda, QStringLiteral("cmdCliente_0")); // answered Yes: the card stays
        const ui::Messaggio domanda = ambiente.dialoghi.messaggi.last();
        QCOMPARE(domanda.testo, QStringLiteral("Variazione dati effettuata\nVuoi variare i dati di un'altro cliente?"));
        QCOMPARE(domanda.titolo, QStringLiteral("Anagrafica Clienti"));
        QCOMPARE(domanda.icona, ui::Icona::Domanda);
        QCOMPARE(ambiente.aperta<frmVariazioneCliente>(), scheda);
        const QString salvato = QStringLiteral(
            "SELECT Cliente || '|' || Telefono || '|' || Tipo || '|' || Cap || '|' || ABI || '|' || CAB || '|' || IDpagamento || '|' || "
            "IDListino || '|' || EsenteIva || '|' || DescrizioneEsenzioneIVA || '|' || NoteGeneriche FROM Clienti WHERE IDCliente = 1");
        // In SQLite a NULL in a || chain makes the whole result NULL, so this exact string also
        // shows that no column was saved as NULL: ABI and CAB stay '' and the price list with no
        // selection is stored as 0.
        QCOMPARE(ambiente.database.valore(salvato),
                 QStringLiteral("ROSSI MARIO|06 999|F|00184|||4|0|1|Esente I.V.A. ART. 8/1A|nota"));

        // The list getting the focus changes nothing; a mode clicked in it shows in the label and is saved.
        scheda->scheda()->MostraScheda(SchedaCliente::SchedaParametri);
        auto *modalita = controllo<QListWidget>(scheda, QStringLiteral("List1"));
        // Tab from the control before it in the tab order.
        QWidget *prima = modalita->previousInFocusChain();
        while (!(prima->focusPolicy() & Qt::TabFocus) || !prima->isVisible() || !prima->isEnabled())
            prima = prima->previousInFocusChain();
        premi(Qt::Key_Tab, tastieraSu(prima));
        QVERIFY(modalita->hasFocus());
        QCOMPARE(controllo<QLabel>(scheda, QStringLiteral("lblModalitaPagamento_0"))->text(), QStringLiteral("RI.BA. 30 GG D.F."));
        // Row 1 carries a different mode; the label follows the click at once, and the save below
        // stores IDpagamento 2.
        clicSullaRiga(modalita, 1);
        QCOMPARE(controllo<QLabel>(scheda, QStringLiteral("lblModalitaPagamento_0"))->text(), QStringLiteral("RIMESSA DIRETTA 30 GG D.F."));
        // No to "another customer?" closes the card after saving.
        ambiente.dialoghi.rispondi(ui::Risposta::No);
        premi(scheda, QStringLiteral("cmdCliente_0"));
        QVERIFY(!ambiente.aperta<frmVariazioneCliente>());
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT IDpagamento FROM Clienti WHERE IDCliente = 1")), QStringLiteral("2"));
    }

    void aggiornaRifiutato()
    {
        AmbienteFinestre ambiente(Anagrafiche);
        auto *scheda = apriScheda();
        cerca(scheda, 0, QStringLiteral("VERDI"));
        // An address of spaces only counts as missing and stops the save with a warning.
        scrivi(scheda, QStringLiteral("txtAnagrafica_2"), QStringLiteral("  "));
        premi(scheda, QStringLiteral("cmdCliente_0"));
        QCOMPARE(ambiente.dialoghi.messaggi.last().testo, QStringLiteral("Attenzione. Mancano alcuni dati essenziali!"));
        scrivi(scheda, QStringLiteral("txtAnagrafica_2"), QStringLiteral("Via Nuova"));
        // The lower-case copy of customer 1's name is accepted by the card's own checks; the write
        // then fails, so the messages are the earlier warning, a critical error naming
        // ModificaCliente and the "Errore nella variazione" notice.
        scrivi(scheda, QStringLiteral("txtAnagrafica_0"), QStringLiteral("rossi mario")); // no duplicate test of its own
        premi(scheda, QStringLiteral("cmdCliente_0"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 3);
        QCOMPARE(ambiente.dialoghi.messaggi[1].icona, ui::Icona::Critica);
        QVERIFY(ambiente.dialoghi.messaggi[1].testo.endsWith(QStringLiteral("Nella routine: ModificaCliente")));
        QCOMPARE(ambiente.dialoghi.messaggi[2].testo, QStringLiteral("Errore nella variazione dei dati!"));
        QCOMPARE(ambiente.dialoghi.messaggi[2].titolo, QStringLiteral("Cliente"));
        // The stored row is still the original, while the boxes keep what was typed for
        // correcting.
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT Cliente || Indirizzo FROM Clienti WHERE IDCliente = 2")),
                 QStringLiteral("VERDIVia Po 2"));
        QCOMPARE(testo(scheda, QStringLiteral("txtAnagrafica_0")), QStringLiteral("rossi mario")); // entries kept
    }

    // A discount over 100 read from an older record is shown whole and not saved again: the tab
    // with the discounts comes forward, on the box to correct, and nothing is written.
    void scontoOltreIlCentoNonSiSalva_data()
    {
        QTest::addColumn<QString>("sconto");
        QTest::newRow("as long as the box") << "150";
        QTest::newRow("longer than the box") << "1000";
    }
    void scontoOltreIlCentoNonSiSalva()
    {
        QFETCH(QString, sconto);
        // VERDI's third discount is set past 100, as 150 or 1000.
        AmbienteFinestre ambiente(Anagrafiche + QStringLiteral("UPDATE Clienti SET ScontoMaggiorazione3 = %1 "
                                                               "WHERE IDCliente = 2;")
                                                    .arg(sconto));
        auto *scheda = apriScheda();
        cerca(scheda, 0, QStringLiteral("VERDI"));
        // Shown whole even when it has more digits than the box takes.
        QCOMPARE(testo(scheda, QStringLiteral("txtAnagrafica_18")), sconto);
        scrivi(scheda, QStringLiteral("txtAnagrafica_6"), QStringLiteral("011 22"));
        premi(scheda, QStringLiteral("cmdCliente_0"));
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Attenzione. Uno sconto non puo' superare il 100%!"});
        QCOMPARE(ambiente.dialoghi.messaggi[0].titolo, QStringLiteral("Anagrafica Clienti"));
        QCOMPARE(controllo<QTabWidget>(scheda, QStringLiteral("SSTab1"))->currentIndex(), int(SchedaCliente::SchedaParametri));
        QCOMPARE(scheda->focusWidget(), controllo<QLineEdit>(scheda, QStringLiteral("txtAnagrafica_18")));
        QCOMPARE(ambiente.database.valore(QStringLiteral(
                     "SELECT ifnull(Telefono, '') || ',' || ScontoMaggiorazione3 FROM Clienti WHERE IDCliente = 2")),
                 QLatin1Char(',') + sconto);
        // Once corrected to 100, the save goes through and stores the phone and the discount
        // together.
        scrivi(scheda, QStringLiteral("txtAnagrafica_18"), QStringLiteral("100"));
        ambiente.dialoghi.rispondi(ui::Risposta::No);
        premi(scheda, QStringLiteral("cmdCliente_0"));
        QCOMPARE(ambiente.database.valore(QStringLiteral(
                     "SELECT ifnull(Telefono, '') || ',' || ScontoMaggiorazione3 FROM Clienti WHERE IDCliente = 2")),
                 QStringLiteral("011 22,100"));
    }

    // Texts stored longer than their boxes take (before the lengths held) are shown whole, typing
    // adds nothing past them, and saving the card stores them back unchanged.
    void testiLunghiMostratiInteri()
    {
        // A stored column, the widget that shows it and the length limit of that widget.
        struct Campo {
            const char *colonna;
            const char *casella;
            int lunghezza;
        };
        const Campo campi[] = {
            {"Cliente", "txtAnagrafica_0", 50}, {"ClienteSecondaRiga", "txtAnagrafica_1", 50},
            {"Indirizzo", "txtAnagrafica_2", 50}, {"Citta", "txtAnagrafica_3", 30}, {"Provincia", "txtAnagrafica_4", 2},
            {"Cap", "txtAnagrafica_5", 5}, {"Telefono", "txtAnagrafica_6", 35}, {"TelefonoCellulare", "txtAnagrafica_7", 35},
            {"Fax", "txtAnagrafica_8", 35}, {"PostaElettronica", "txtAnagrafica_9", 40}, {"Banca", "txtAnagrafica_10", 60},
            {"ABI", "txtAnagrafica_11", 8}, {"CAB", "txtAnagrafica_12", 8}, {"PartitaIva", "txtAnagrafica_13", 11},
            {"CodiceFiscale", "txtAnagrafica_14", 30}, {"Stato", "txtStato", 10},
            {"DescrizioneEsenzioneIVA", "cmbDescrizioneEsenzioneIVA", 50},
            {"EstremiEsenzioneIVA", "txtEstremiEsenzioneIVA", 50}, {"NoteGeneriche", "txtNoteGeneriche", 150}};
        QStringList assegnazioni, colonne, lunghi;
        for (const Campo &campo : campi) {
            const QString parola = QString::fromLatin1(campo.colonna).toUpper() + QLatin1Char(' ');
            // Builds a text 3 characters past the limit by repeating the upper-case column name
            // and a space. For Provincia, limit 2: "PROVINCIA " is 10 long, repeated 2/10+2 = 2
            // times, and its left 5 characters give "PROVI". For Cap, limit 5: "CAP " 3 times,
            // left 8, gives "CAP CAP ".
            lunghi << parola.repeated(campo.lunghezza / int(parola.size()) + 2).left(campo.lunghezza + 3);
            assegnazioni << QStringLiteral("%1 = '%2'").arg(QString::fromLatin1(campo.colonna), lunghi.last());
            colonne << QString::fromLatin1(campo.colonna);
        }
        // One UPDATE stores all the long texts on customer 1, whose name then starts with
        // "CLIENTE", which the search below uses.
        AmbienteFinestre ambiente(Anagrafiche + QStringLiteral("UPDATE Clienti SET %1 WHERE IDCliente = 1;")
                                                    .arg(assegnazioni.join(QStringLiteral(", "))));
        const QString salvati = QStringLiteral("SELECT %1 FROM Clienti WHERE IDCliente = 1").arg(colonne.join(QStringLiteral(" || '|' || ")));
        // Snapshot of the stored values, compared after saving to show nothing was cut.
        const QString prima = ambiente.database.valore(salvati);
        auto *scheda = apriScheda();
        cerca(scheda, 0, QStringLiteral("CLIENTE"));
        QCOMPARE(scheda->IDClienteCorrente(), 1);
        QStringList mostrati;
        for (const Campo &campo : campi) {
            const QWidget *casella = controllo<QWidget>(scheda, QString::fromLatin1(campo.casella));
            // The boxes are line edits, one combo and one plain-text edit, each read through its
            // own text accessor.
            if (const auto *riga = qobject_cast<const QLineEdit *>(casella))
                mostrati << riga->text();
            else if (const auto *combo = qobject_cast<const QComboBox *>(casella))
                mostrati << combo->currentText();
            else
                mostrati << qobject_cast<const QPlainTextEdit *>(casella)->toPlainText();
        }
        QCOMPARE(mostrati, lunghi);

        // The province box already holds 5 characters against a limit of 2, so typed text is
        // dropped and the long value stays.
        digita(controllo<QLineEdit>(scheda, QStringLiteral("txtAnagrafica_4")), QStringLiteral("X"));
        QCOMPARE(testo(scheda, QStringLiteral("txtAnagrafica_4")), lunghi[4]);
        // The notes box is on the parameters tab, which must be in front to take keys.
        scheda->scheda()->MostraScheda(SchedaCliente::SchedaParametri);
        digita(controllo<QPlainTextEdit>(scheda, QStringLiteral("txtNoteGeneriche")), QStringLiteral("X"));
        QCOMPARE(controllo<QPlainTextEdit>(scheda, QStringLiteral("txtNoteGeneriche"))->toPlainText(), lunghi.last());

        // Yes keeps the card open; the stored values must then equal the snapshot, so texts longer
        // than their boxes are written back unchanged.
        ambiente.dialoghi.rispondi(ui::Risposta::Si);
        premi(scheda, QStringLiteral("cmdCliente_0"));
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Variazione dati effettuata\nVuoi variare i dati di un'altro cliente?"});
        QCOMPARE(ambiente.database.valore(salvati), prima);
    }

    void nessunClienteSullaScheda()
    {
        AmbienteFinestre ambiente(Anagrafiche);
        auto *scheda = apriScheda();
        premi(scheda, QStringLiteral("cmdCliente_0")); // nothing loaded yet: does nothing
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
        cerca(scheda, 0, QStringLiteral("ROSSI"));
        scrivi(scheda, QStringLiteral("txtAnagrafica_6"), QStringLiteral("mai salvato"));
        // A failed search leaves the card with no customer, so the save below does nothing and the
        // phone typed before it is never stored.
        cerca(scheda, 0, QStringLiteral("ZZZ"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        premi(scheda, QStringLiteral("cmdCliente_0"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT Telefono FROM Clienti WHERE IDCliente = 1")), QStringLiteral("06 1234"));

        scheda->scheda()->MostraScheda(SchedaCliente::SchedaDestinazioni);
        // Adding a destination with no customer loaded is refused with a warning, yet the list
        // keeps customer 1's two rows.
        scrivi(scheda, QStringLiteral("txtDestinazioni_0"), QStringLiteral("Deposito"));
        premi(scheda, QStringLiteral("cmdDestinazioni_0"));
        QCOMPARE(ambiente.dialoghi.messaggi.last().testo, QStringLiteral("Attenzione! Selezionare prima un cliente."));
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM DestinazioneMerceClienti")), QStringLiteral("2"));
        QCOMPARE(righeDestinazioni(scheda).size(), 2); // the rows listed are still real rows
    }

    void aggiungiEdEliminaSubito()
    {
        AmbienteFinestre ambiente(Anagrafiche);
        auto *scheda = apriScheda();
        cerca(scheda, 0, QStringLiteral("VERDI"));
        scheda->scheda()->MostraScheda(SchedaCliente::SchedaDestinazioni);
        // As stored: the destination name keeps its leading space, the address is trimmed, the
        // blank city becomes an empty string, "to" becomes "TO" and the untouched Cap is empty;
        // none are NULL, or the concatenation would be NULL.
        scrivi(scheda, QStringLiteral("txtDestinazioni_0"), QStringLiteral(" Deposito"));
        scrivi(scheda, QStringLiteral("txtDestinazioni_1"), QStringLiteral(" Via Tre 3 "));
        scrivi(scheda, QStringLiteral("txtDestinazioni_2"), QStringLiteral("   ")); // blanks count as typed
        scrivi(scheda, QStringLiteral("txtDestinazioni_3"), QStringLiteral("to"));
        premi(scheda, QStringLiteral("cmdDestinazioni_0"));
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
        const QString stored = ambiente.database.valore(QStringLiteral(
            "SELECT IDDestinazione || ',' || IDCliente || ',' || Destinazione || ',' || Indirizzo || ',' || Citta || ',' || Provincia || ',' || Cap "
            "FROM DestinazioneMerceClienti WHERE IDCliente = 2"));
        // The new row's ID is assigned by the database and read back to check that it is deleted
        // below.
        const QString id = stored.section(QLatin1Char(','), 0, 0);
        QCOMPARE(stored.section(QLatin1Char(','), 1), QStringLiteral("2, Deposito,Via Tre 3,,TO,"));
        QCOMPARE(righeDestinazioni(scheda), QStringList{QStringLiteral(" Deposito,,Via Tre 3,TO,")});
        // The entry boxes are emptied after a successful add.
        QCOMPARE(testo(scheda, QStringLiteral("txtDestinazioni_1")), QString());

        selezionaDestinazione(scheda, 0);
        // No answer is scripted, so the Yes/No question gets Yes and the row leaves both the table
        // and the list.
        premi(scheda, QStringLiteral("cmdDestinazioni_1"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        QCOMPARE(ambiente.dialoghi.messaggi[0].testo, QStringLiteral("Vuoi eliminare la riga selezionata?"));
        QCOMPARE(ambiente.dialoghi.messaggi[0].pulsanti, ui::Pulsanti::SiNo);
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM DestinazioneMerceClienti WHERE IDDestinazione = %1").arg(id)),
                 QStringLiteral("0"));
        QCOMPARE(righeDestinazioni(scheda), QStringList());
    }

    void destinazioneUsataNonSiElimina_data()
    {
        QTest::addColumn<QString>("documento");
        QTest::newRow("invoice") << "Fatture";
        QTest::newRow("delivery note") << "Bolle";
        QTest::newRow("pro-forma") << "Proforma";
    }
    void destinazioneUsataNonSiElimina()
    {
        QFETCH(QString, documento);
        // A document of the given kind that refers to destination 12 of customer 1.
        AmbienteFinestre ambiente(Anagrafiche + QStringLiteral("INSERT INTO %1 (IDCliente, IDDestinazione) VALUES (1, 12);").arg(documento));
        auto *scheda = apriScheda();
        cerca(scheda, 0, QStringLiteral("ROSSI"));
        // Row 1 is Negozio, ID 12, the one now in use.
        selezionaDestinazione(scheda, 1);
        premi(scheda, QStringLiteral("cmdDestinazioni_1"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1); // no question: refused at once
        QCOMPARE(ambiente.dialoghi.messaggi[0].testo,
                 QStringLiteral("Impossibile cancellare la destinazione selezionata in quanto e' correlata ad altri dati (Fatture e/o D.D.T.)!"));
        QCOMPARE(ambiente.dialoghi.messaggi[0].titolo, QStringLiteral("Anagrafica Clienti"));
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM DestinazioneMerceClienti")), QStringLiteral("2"));
        QCOMPARE(righeDestinazioni(scheda).size(), 2);

        // The unused one goes, on Yes only.
        selezionaDestinazione(scheda, 0);
        // The scripted No covers only the next question; the second press is answered Yes and
        // deletes Magazzino, ID 10, leaving only 12.
        ambiente.dialoghi.rispondi(ui::Risposta::No);
        premi(scheda, QStringLiteral("cmdDestinazioni_1"));
        QCOMPARE(righeDestinazioni(scheda).size(), 2);
        premi(scheda, QStringLiteral("cmdDestinazioni_1"));
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT group_concat(IDDestinazione) FROM DestinazioneMerceClienti")),
                 QStringLiteral("12"));
        QCOMPARE(righeDestinazioni(scheda), QStringList{QStringLiteral("Negozio,Roma,Via Due 2,RM,00100")});
    }

    void eliminazioneFallitaSegnalata()
    {
        AmbienteFinestre ambiente(Anagrafiche + QStringLiteral(
            "CREATE TRIGGER NonEliminare BEFORE DELETE ON DestinazioneMerceClienti BEGIN SELECT RAISE(ABORT, 'eliminazione rifiutata'); END;"));
        auto *scheda = apriScheda();
        cerca(scheda, 0, QStringLiteral("ROSSI"));
        selezionaDestinazione(scheda, 0);
        premi(scheda, QStringLiteral("cmdDestinazioni_1"));
        // The question, then a critical error carrying the trigger's text and naming routine
        // EliminaDestinazione; the list and the table keep both rows.
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 2);
        const ui::Messaggio errore = ambiente.dialoghi.messaggi[1];
        QCOMPARE(errore.icona, ui::Icona::Critica);
        QCOMPARE(errore.titolo, QStringLiteral("Errore - Quorvel"));
        QVERIFY(errore.testo.contains(QStringLiteral("eliminazione rifiutata")));
        QVERIFY(errore.testo.endsWith(QStringLiteral("Modulo: frmVariazioneCliente\nRoutine: EliminaDestinazione")));
        QCOMPARE(righeDestinazioni(scheda).size(), 2);
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM DestinazioneMerceClienti")), QStringLiteral("2"));
    }

    void tastiEPulsanti()
    {
        AmbienteFinestre ambiente(Anagrafiche);
        auto *scheda = apriScheda();
        scrivi(scheda, QStringLiteral("txtCercaCliente"), QStringLiteral("VERDI"));
        scheda->scheda()->MostraScheda(SchedaCliente::SchedaParametri);
        // Shift+F3 pressed on a parameters box runs the search on the text already in
        // txtCercaCliente, without Enter, and loads VERDI.
        premi(Qt::ShiftModifier | Qt::Key_F3, tastieraSu(controllo<QLineEdit>(scheda, QStringLiteral("txtAnagrafica_16"))));
        QCOMPARE(scheda->IDClienteCorrente(), 2);
        scheda->scheda()->MostraScheda(SchedaCliente::SchedaAnagrafica); // its boxes take keys only in front
        scrivi(scheda, QStringLiteral("txtAnagrafica_6"), QStringLiteral("mai salvato"));
        QCOMPARE(testo(scheda, QStringLiteral("txtAnagrafica_6")), QStringLiteral("mai salvato"));
        // Esc closes the card without asking and without saving: Telefono stays NULL, which valore
        // shows as "<null>".
        premi(Qt::Key_Escape, tastieraSu(controllo<QLineEdit>(scheda, QStringLiteral("txtAnagrafica_6"))));
        QVERIFY(!ambiente.aperta<frmVariazioneCliente>());
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT Telefono FROM Clienti WHERE IDCliente = 2")), QStringLiteral("<null>"));

        scheda = apriScheda();
        // cmdCliente_2 closes this card and opens the new-customer form in its place.
        premi(scheda, QStringLiteral("cmdCliente_2"));
        QVERIFY(!ambiente.aperta<frmVariazioneCliente>());
        QVERIFY(ambiente.aperta<frmRegistraCliente>());
    }
};

// Registers the class with the shared test runner; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QV_REGISTER_TEST(tst_frmVariazioneCliente);
#include "tst_frmVariazioneCliente.moc"
