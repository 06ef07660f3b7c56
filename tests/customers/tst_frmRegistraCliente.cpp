/*
 * Drives the customer registration window through the test helpers, much as a user would: typing
 * into boxes, pressing buttons and keys, answering scripted dialogs. Each test then checks the
 * captured messages, the window's controls and the rows stored in the test database.
 * AmbienteFinestre supplies the database and the dialog script, and the tests pre-set an answer
 * with rispondi before the button that asks the question is pressed. The local helpers open the
 * window, fill its three essential boxes, add delivery destinations and summarise the customers
 * table. The tests cover input filters, duplicate and incomplete entries, storage failures,
 * clearing the window for another customer, focus highlighting and closing.
 */
#include "support/AmbienteFinestre.h"
#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/ArchivioPieno.h"
#include "support/TastiDiModifica.h"
#include "support/TestRegistry.h"

#include "customers/SchedaCliente.h"
#include "customers/frmRegistraCliente.h"
#include "customers/frmVariazioneCliente.h"
#include "customers/frmVariazioneComune.h"
#include "core/EvidenziaCampo.h"
#include "platform/ui/AperturaFinestre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

using namespace testsupport;

namespace {

// A single existing customer whose name holds an apostrophe (doubled in SQL) and an accented È,
// for the duplicate cases to clash with.
const QString ClienteEsistente = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, Indirizzo, Citta, Tipo) VALUES (1, 'L''ANGOLO DEL CAFFÈ', 'Via Po 1', 'Torino', 'C');");

// Opens the registration window as a child window and returns it for the helpers to drive.
frmRegistraCliente *apriScheda()
{
    return ui::apri<frmRegistraCliente>(ui::ModoApertura::Figlia);
}

// Fills boxes 0, 2 and 3 with name, address and town. The refused cases show that a blank name or
// a missing town stops the save.
void datiEssenziali(frmRegistraCliente *scheda, const QString &nome, const QString &indirizzo, const QString &citta)
{
    scrivi(scheda, QStringLiteral("txtAnagrafica_0"), nome);
    scrivi(scheda, QStringLiteral("txtAnagrafica_2"), indirizzo);
    scrivi(scheda, QStringLiteral("txtAnagrafica_3"), citta);
}

// Shows the destinations tab, writes the given texts by position into txtDestinazioni_0 onward,
// then presses the add button. A shorter list writes only the first boxes.
void aggiungiDestinazione(frmRegistraCliente *scheda, const QStringList &campi)
{
    scheda->scheda()->MostraScheda(SchedaCliente::SchedaDestinazioni);
    for (int i = 0; i < campi.size(); ++i)
        scrivi(scheda, QStringLiteral("txtDestinazioni_%1").arg(i), campi[i]);
    premi(scheda, QStringLiteral("cmdDestinazioni_0"));
}

// Lists 'Cliente,Tipo' pairs in IDCliente order joined by ';', for example 'PRIMO,F;SECONDO,F'. On
// an empty table group_concat yields NULL, which valore returns as '<null>'.
QString clienti(const AmbienteFinestre &ambiente)
{
    return ambiente.database.valore(QStringLiteral(
        "SELECT group_concat(riga, ';') FROM (SELECT Cliente || ',' || Tipo AS riga FROM Clienti ORDER BY IDCliente)"));
}

} // namespace

class tst_frmRegistraCliente : public QObject
{
    Q_OBJECT

private slots:
    // The three discount boxes share their label: a text refused in any of them names that box.
    void scontoRifiutatoNominato()
    {
        AmbienteFinestre ambiente;
        auto *scheda = apriScheda();
        scheda->scheda()->MostraScheda(SchedaCliente::SchedaParametri);
        // Pasting into the second discount box must produce a message that names 'Sconti 2', not
        // the label of the first box.
        incollaTesto(controllo<QLineEdit>(scheda, QStringLiteral("txtAnagrafica_17")), QStringLiteral("1234"));
        // The refusal appears only after pending events run, so the messages are checked after the
        // wait.
        AmbienteFinestre::attendi();
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Impossibile inserire il testo nel campo \"Sconti 2\": un numero "
                                                        "non puo' superare 100."});
    }

    // A discount takes at most the whole price: 100 is stored, a larger one, typed or pasted, is
    // refused with a message naming the box, which keeps what it held.
    void scontoOltreIlCento()
    {
        AmbienteFinestre ambiente;
        auto *scheda = apriScheda();
        datiEssenziali(scheda, QStringLiteral("Bar Sport"), QStringLiteral("Via Po 1"), QStringLiteral("Torino"));
        scheda->scheda()->MostraScheda(SchedaCliente::SchedaParametri);
        auto *primo = controllo<QLineEdit>(scheda, QStringLiteral("txtAnagrafica_16"));
        auto *secondo = controllo<QLineEdit>(scheda, QStringLiteral("txtAnagrafica_17"));
        scrivi(primo, QStringLiteral("15"));
        premi(Qt::Key_Tab, tastieraSu(primo)); // the box's discount now
        // The whole text is selected, so typing replaces 15 with 150. That is refused, and the box
        // goes back to 15.
        selezionaTutto(primo);
        digita(primo, QStringLiteral("150"));
        AmbienteFinestre::attendi();
        QCOMPARE(primo->text(), QStringLiteral("15"));
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{"Impossibile inserire il testo nel campo \"Sconti 1\": un "
                                                        "numero non puo' superare 100."});
        // The refusal carries the window's own title.
        QCOMPARE(ambiente.dialoghi.messaggi[0].titolo, scheda->windowTitle());
        // 100 is exactly the limit, so the second box accepts it.
        scrivi(secondo, QStringLiteral("100"));
        scrivi(primo, QString());
        premi(Qt::Key_Tab, tastieraSu(primo)); // emptied
        // A paste over 100 is refused like typing, and the emptied box stays empty.
        incollaTesto(primo, QStringLiteral("999"));
        AmbienteFinestre::attendi();
        QCOMPARE(primo->text(), QString());
        QCOMPARE(ambiente.dialoghi.testi().size(), 2);
        QCOMPARE(ambiente.dialoghi.testi().last(), QStringLiteral("Impossibile inserire il testo nel campo \"Sconti 1\": "
                                                                  "un numero non puo' superare 100."));
        // Answering No to the question that follows the save lets the window close instead of
        // starting another customer.
        ambiente.dialoghi.rispondi(ui::Risposta::No);
        premi(scheda, QStringLiteral("cmdCliente_0"));
        // The emptied first box and the untouched third box are stored as 0, giving '0,100,0'.
        QCOMPARE(ambiente.database.valore(QStringLiteral(
                     "SELECT ScontoMaggiorazione1 || ',' || ScontoMaggiorazione2 || ',' || ScontoMaggiorazione3 FROM Clienti")),
                 QStringLiteral("0,100,0"));
    }

    // Delete and the other editing keys work in every filtered box of the card (province and
    // country in capitals, postcode, VAT number, discounts, the destination's) as in a box without
    // filter, whatever text the keys carry.
    void tastiDiModificaNeiCampiFiltrati()
    {
        AmbienteFinestre ambiente;
        auto *scheda = apriScheda();
        QStringList provate;
        // The helper returns one line per difference from an unfiltered box and records each box
        // it tried in provate. An empty result means every editing key behaved the same.
        QCOMPARE(differenzeNeiCampiFiltrati(scheda, provate).join(QLatin1Char('\n')), QString());
        // The expected names are in string order, which puts txtAnagrafica_13 before
        // txtAnagrafica_4. The list pins exactly which nine boxes carry a filter.
        QCOMPARE(provate.join(QLatin1Char(' ')),
                 QStringLiteral("txtAnagrafica_13 txtAnagrafica_16 txtAnagrafica_17 txtAnagrafica_18 "
                                "txtAnagrafica_4 txtAnagrafica_5 txtDestinazioni_3 txtDestinazioni_4 txtStato"));
    }

    void registraTuttiICampi()
    {
        // Seeding customer 1 means the new row is the only one with IDCliente above 1, which the
        // stored-row query relies on.
        AmbienteFinestre ambiente(ClienteEsistente);
        auto *scheda = apriScheda();
        QCOMPARE(scheda->windowTitle(), QStringLiteral("Inserimento Cliente / Fornitore"));
        datiEssenziali(scheda, QStringLiteral("Bar dell'Angolo"), QStringLiteral("Via Po 1"), QStringLiteral("Torino"));
        scrivi(scheda, QStringLiteral("txtAnagrafica_1"), QStringLiteral("di Rossi"));
        scrivi(scheda, QStringLiteral("txtAnagrafica_4"), QStringLiteral("to"));          // raised to upper case
        scrivi(scheda, QStringLiteral("txtAnagrafica_5"), QStringLiteral("01a23-4"));     // digits only
        scrivi(scheda, QStringLiteral("txtAnagrafica_13"), QStringLiteral("IT0123 4567")); // digits only
        scrivi(scheda, QStringLiteral("txtAnagrafica_11"), QStringLiteral("03069"));
        scrivi(scheda, QStringLiteral("txtStato"), QStringLiteral("italia"));
        // The second option switches the record type to 'F', which TipoAnagrafica reports at once.
        clicSulSegno(controllo<QRadioButton>(scheda, QStringLiteral("Option2")));
        QCOMPARE(scheda->scheda()->TipoAnagrafica(), QStringLiteral("F"));

        scheda->scheda()->MostraScheda(SchedaCliente::SchedaParametri);
        auto *modalita = controllo<QListWidget>(scheda, QStringLiteral("List1"));
        QCOMPARE(modalita->currentRow(), 0); // the first mode is proposed
        // With this seed, row 2 of the modes stores IDpagamento 3 and index 4 of Combo1 stores
        // IDListino 5, as the expected row shows.
        modalita->setCurrentRow(2);
        controllo<QComboBox>(scheda, QStringLiteral("Combo1"))->setCurrentIndex(4);
        scrivi(scheda, QStringLiteral("txtAnagrafica_16"), QStringLiteral("15"));
        // '1x2' becomes 12, so the three discounts are stored as 15, 0 and 12.
        scrivi(scheda, QStringLiteral("txtAnagrafica_18"), QStringLiteral("1x2")); // digits only; the empty box stores 0
        // Ticking the exemption enables its description list. Index 1 stores 'Esente I.V.A. ART.
        // 41 D.L. 513/92'.
        clicSulSegno(controllo<QCheckBox>(scheda, QStringLiteral("chkEsenteIva")));
        auto *esenzione = controllo<QComboBox>(scheda, QStringLiteral("cmbDescrizioneEsenzioneIVA"));
        QVERIFY(esenzione->isEnabled());
        esenzione->setCurrentIndex(1);
        scrivi(scheda, QStringLiteral("txtEstremiEsenzioneIVA"), QStringLiteral("prot. 7"));
        scrivi(scheda, QStringLiteral("txtNoteGeneriche"), QStringLiteral("Consegna al mattino"));
        clicSulSegno(controllo<QCheckBox>(scheda, QStringLiteral("chkVisualizzaNoteSuDocumenti")));

        // In this destination the address is stored trimmed as 'Via Uno 1', and 'at' is stored as
        // 'AT'.
        aggiungiDestinazione(scheda, {QStringLiteral("Magazzino"), QStringLiteral("  Via Uno 1 "), QStringLiteral("Asti"),
                                      QStringLiteral("at"), QStringLiteral("14100")});
        aggiungiDestinazione(scheda, {QStringLiteral("Da togliere"), QStringLiteral("Via"), QStringLiteral("Bra")});
        // The name keeps its leading space, the town ' Alba ' is stored as 'Alba', and the
        // unwritten province and postcode are stored empty.
        aggiungiDestinazione(scheda, {QStringLiteral(" Negozio"), QStringLiteral("Via Due 2"), QStringLiteral(" Alba ")});
        auto *lista = controllo<QTreeView>(scheda, QStringLiteral("lvwDestinazioni"));
        QCOMPARE(lista->model()->rowCount(), 3);
        // Column 1 of the list shows the town, not the address.
        QCOMPARE(lista->model()->index(0, 1).data().toString(), QStringLiteral("Asti")); // town before address
        // Adding a destination clears its input boxes for the next one.
        QCOMPARE(controllo<QLineEdit>(scheda, QStringLiteral("txtDestinazioni_0"))->text(), QString());
        // Row 1 is 'Da togliere'. With no answer set, the scripted reply confirms the question, so
        // the count drops to 2.
        clicSullaRiga(lista, 1);
        premi(scheda, QStringLiteral("cmdDestinazioni_1"));
        QCOMPARE(ambiente.dialoghi.messaggi.last().testo, QStringLiteral("Vuoi eliminare la destinazione selezionata?"));
        QCOMPARE(lista->model()->rowCount(), 2);

        ambiente.dialoghi.rispondi(ui::Risposta::No);
        premi(scheda, QStringLiteral("cmdCliente_0"));
        // The question follows a successful save, offers Yes and No, and, answered No, leaves the
        // window closed.
        const ui::Messaggio domanda = ambiente.dialoghi.messaggi.last();
        QCOMPARE(domanda.testo, QStringLiteral("Registrazione nuovo cliente effettuata! Vuoi inserire i dati di un'altro cliente?"));
        QCOMPARE(domanda.titolo, QStringLiteral("Anagrafica Clienti"));
        QCOMPARE(domanda.pulsanti, ui::Pulsanti::SiNo);
        QVERIFY(!ambiente.aperta<frmRegistraCliente>());

        const QString riga = ambiente.database.valore(QStringLiteral(
            "SELECT Cliente || '|' || ClienteSecondaRiga || '|' || Provincia || '|' || Cap || '|' || PartitaIva || '|' || ABI || '|' || "
            "Stato || '|' || Tipo || '|' || IDpagamento || '|' || IDListino || '|' || ScontoMaggiorazione1 || '|' || "
            "ScontoMaggiorazione2 || '|' || ScontoMaggiorazione3 || '|' || EsenteIva || '|' || DescrizioneEsenzioneIVA || '|' || "
            "EstremiEsenzioneIVA || '|' || NoteGeneriche || '|' || VisualizzaNoteSuDocumenti FROM Clienti WHERE IDCliente > 1"));
        // Traced from the inputs: the name is raised to capitals, 'to' becomes TO, '01a23-4'
        // becomes 01234, 'IT0123 4567' becomes 01234567 and 'italia' becomes ITALIA, while the
        // second line and the notes stay as typed.
        QCOMPARE(riga, QStringLiteral("BAR DELL'ANGOLO|di Rossi|TO|01234|01234567|03069|ITALIA|F|3|5|15|0|12|1|"
                                      "Esente I.V.A. ART. 41 D.L. 513/92|prot. 7|Consegna al mattino|1"));
        // Destinations are matched to the new customer by name. The leading 1 confirms each
        // belongs to that customer, and ordering by IDDestinazione shows the deleted one is
        // absent.
        QCOMPARE(ambiente.database.valore(QStringLiteral(
                     "SELECT group_concat(riga, ';') FROM (SELECT (d.IDCliente = c.IDCliente) || ',' || Destinazione || ',' || d.Indirizzo "
                     "|| ',' || d.Citta || ',' || d.Provincia || ',' || d.Cap AS riga FROM DestinazioneMerceClienti d "
                     "JOIN Clienti c ON c.Cliente = 'BAR DELL''ANGOLO' ORDER BY IDDestinazione)")),
                 QStringLiteral("1,Magazzino,Via Uno 1,Asti,AT,14100;1, Negozio,Via Due 2,Alba,,"));
    }

    void registrazioneRifiutata_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("indirizzo");
        QTest::addColumn<QString>("citta");
        QTest::addColumn<QStringList>("messaggi");
        const QString errore = QStringLiteral("Errore nella registrazione. Controllare tutti i campi di inserimento e riprovare!");
        // A name of spaces counts as missing, just like an empty town.
        QTest::newRow("blank name") << "   " << "Via Po 1" << "Torino" << QStringList{QStringLiteral("Attenzione. Mancano alcuni dati essenziali!")};
        QTest::newRow("no town") << "Nuovo" << "Via Po 1" << "" << QStringList{QStringLiteral("Attenzione. Mancano alcuni dati essenziali!")};
        // Same name, address and town in another case and without the accent counts as the same
        // customer.
        QTest::newRow("same name, address and town, apostrophe, other case and accents")
            << "l'angolo del caffe" << "VIA PO 1" << "torino"
            << QStringList{QStringLiteral("Attenzione. Il cliente indicato e' gia presente in archivio")};
        // A clashing name at another address gives a specific message followed by the generic save
        // error.
        QTest::newRow("same name, other address")
            << "L'Angolo del Caffè" << "Via Roma 2" << "Torino"
            << QStringList{QStringLiteral("Impossibile registrare il cliente in quanto è gia presente un cliente con la stessa denominazione"), errore};
    }
    void registrazioneRifiutata()
    {
        QFETCH(QString, nome);
        QFETCH(QString, indirizzo);
        QFETCH(QString, citta);
        QFETCH(QStringList, messaggi);
        AmbienteFinestre ambiente(ClienteEsistente);
        auto *scheda = apriScheda();
        datiEssenziali(scheda, nome, indirizzo, citta);
        aggiungiDestinazione(scheda, {QStringLiteral("Magazzino"), QStringLiteral("Via Uno"), QStringLiteral("Asti")});
        premi(scheda, QStringLiteral("cmdCliente_0"));
        QCOMPARE(ambiente.dialoghi.testi(), messaggi);
        // Every refusal ends with an informational message.
        QCOMPARE(ambiente.dialoghi.messaggi.last().icona, ui::Icona::Informazione);
        // The customers table keeps only the seeded row, and no destination is saved with a
        // refused customer.
        QCOMPARE(clienti(ambiente), QStringLiteral("L'ANGOLO DEL CAFFÈ,C"));
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM DestinazioneMerceClienti")), QStringLiteral("0"));
        // The card keeps everything for correction.
        QCOMPARE(ambiente.aperta<frmRegistraCliente>(), scheda);
        QCOMPARE(controllo<QLineEdit>(scheda, QStringLiteral("txtAnagrafica_0"))->text(), nome);
        QCOMPARE(controllo<QTreeView>(scheda, QStringLiteral("lvwDestinazioni"))->model()->rowCount(), 1);
    }

    // A full disk is the file's fault, not the entries': the card does not ask to check them.
    void discoPienoNonIncolpaICampi()
    {
        AmbienteFinestre ambiente;
        auto *scheda = apriScheda();
        // The archive is filled before the save, so the new customer's insert fails and the row
        // count must not change.
        testsupport::riempiArchivio(QStringLiteral("INSERT INTO Clienti (Cliente, Indirizzo, Citta, Tipo) VALUES (?, 'Via Po 1', 'Torino', 'C')"));
        const QString conta = QStringLiteral("SELECT COUNT(*) FROM Clienti");
        const QString prima = ambiente.database.valore(conta);
        datiEssenziali(scheda, QStringLiteral("PIENO-999999"), QStringLiteral("Via Po 1"), QStringLiteral("Torino"));
        premi(scheda, QStringLiteral("cmdCliente_0"));
        QCOMPARE(ambiente.database.valore(conta), prima);
        const auto &messaggi = ambiente.dialoghi.messaggi;
        // Two messages: the routine's error, starting with its code and naming clsCliente and
        // RegistraCliente, then a short save error without the request to check the entries used
        // when data is refused.
        QCOMPARE(messaggi.size(), 2);
        QVERIFY(messaggi[0].testo.startsWith(QLatin1String("Si e' verificato il seguente errore: \n13-")));
        QVERIFY(messaggi[0].testo.endsWith(QLatin1String("Nel modulo: clsCliente\nNella routine: RegistraCliente")));
        QCOMPARE(messaggi[1].testo, QStringLiteral("Errore nella registrazione."));
        QCOMPARE(ambiente.aperta<frmRegistraCliente>(), scheda);
    }

    void unAltroClienteRipulisceLaScheda()
    {
        AmbienteFinestre ambiente;
        auto *scheda = apriScheda();
        clicSulSegno(controllo<QRadioButton>(scheda, QStringLiteral("Option2")));
        datiEssenziali(scheda, QStringLiteral("Primo"), QStringLiteral("Via A"), QStringLiteral("Asti"));
        scheda->scheda()->MostraScheda(SchedaCliente::SchedaParametri);
        // Non-default choices are set here so that the checks after clearing show them back at
        // their defaults.
        controllo<QListWidget>(scheda, QStringLiteral("List1"))->setCurrentRow(3);
        controllo<QComboBox>(scheda, QStringLiteral("Combo1"))->setCurrentIndex(2);
        auto *esente = controllo<QCheckBox>(scheda, QStringLiteral("chkEsenteIva"));
        clicSulSegno(esente);
        aggiungiDestinazione(scheda, {QStringLiteral("Magazzino"), QStringLiteral("Via Uno"), QStringLiteral("Asti")});
        // Answering Yes keeps the same window open and clears it for the next customer.
        premi(scheda, QStringLiteral("cmdCliente_0")); // the scripted answer is Yes

        auto *tab = controllo<QTabWidget>(scheda, QStringLiteral("SSTab1"));
        // After clearing, the first tab is shown, the boxes and destinations are empty, List1 is
        // back on row 0, Combo1 shows '1' and the exemption is off with no description.
        QCOMPARE(tab->currentIndex(), 0);
        QCOMPARE(controllo<QLineEdit>(scheda, QStringLiteral("txtAnagrafica_0"))->text(), QString());
        QCOMPARE(controllo<QTreeView>(scheda, QStringLiteral("lvwDestinazioni"))->model()->rowCount(), 0);
        QCOMPARE(controllo<QListWidget>(scheda, QStringLiteral("List1"))->currentRow(), 0);
        QCOMPARE(controllo<QComboBox>(scheda, QStringLiteral("Combo1"))->currentText(), QStringLiteral("1"));
        QVERIFY(!esente->isChecked());
        QCOMPARE(controllo<QComboBox>(scheda, QStringLiteral("cmbDescrizioneEsenzioneIVA"))->currentText(), QString());
        // The customer type is not reset: the second option stays selected.
        QVERIFY(controllo<QRadioButton>(scheda, QStringLiteral("Option2"))->isChecked());

        datiEssenziali(scheda, QStringLiteral("Secondo"), QStringLiteral("Via B"), QStringLiteral("Alba"));
        ambiente.dialoghi.rispondi(ui::Risposta::No);
        premi(scheda, QStringLiteral("cmdCliente_0"));
        // Both customers are stored with type F, the second one carrying over the kept type.
        QCOMPARE(clienti(ambiente), QStringLiteral("PRIMO,F;SECONDO,F"));
        // The cleared defaults are stored for the second customer as payment 1, list 1, no
        // exemption and an empty description.
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT IDpagamento || ',' || IDListino || ',' || EsenteIva || ',' || "
                                                         "DescrizioneEsenzioneIVA FROM Clienti WHERE Cliente = 'SECONDO'")),
                 QStringLiteral("1,1,0,"));
        // Only the first customer's destination exists, because clearing emptied the list before
        // the second save.
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM DestinazioneMerceClienti")), QStringLiteral("1"));
    }

    void destinazioneIncompleta()
    {
        AmbienteFinestre ambiente;
        auto *scheda = apriScheda();
        // An empty address refuses the destination with 'Mancano alcuni dati' and adds no row.
        aggiungiDestinazione(scheda, {QStringLiteral("Magazzino"), QString(), QStringLiteral("Asti")});
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        QCOMPARE(ambiente.dialoghi.messaggi[0].testo, QStringLiteral("Mancano alcuni dati"));
        QCOMPARE(ambiente.dialoghi.messaggi[0].titolo, QStringLiteral("Anagrafica Clienti"));
        auto *lista = controllo<QTreeView>(scheda, QStringLiteral("lvwDestinazioni"));
        QCOMPARE(lista->model()->rowCount(), 0);
        // Blanks are content: accepted, and stored trimmed but for the name.
        aggiungiDestinazione(scheda, {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")});
        QCOMPARE(lista->model()->rowCount(), 1);
        // The name keeps its single space, while the town column shows it trimmed to empty.
        QCOMPARE(lista->model()->index(0, 0).data().toString(), QStringLiteral(" "));
        QCOMPARE(lista->model()->index(0, 1).data().toString(), QString());
    }

    void esenzioneSvuotataAdOgniClic()
    {
        AmbienteFinestre ambiente;
        auto *scheda = apriScheda();
        scheda->scheda()->MostraScheda(SchedaCliente::SchedaParametri);
        auto *esente = controllo<QCheckBox>(scheda, QStringLiteral("chkEsenteIva"));
        auto *tipo = controllo<QComboBox>(scheda, QStringLiteral("cmbDescrizioneEsenzioneIVA"));
        auto *estremi = controllo<QLineEdit>(scheda, QStringLiteral("txtEstremiEsenzioneIVA"));
        // The exemption description and details are disabled until the box is ticked, and the
        // description list holds three entries.
        QVERIFY(!tipo->isEnabled() && !estremi->isEnabled());
        QCOMPARE(tipo->count(), 3);
        clicSulSegno(esente);
        tipo->setCurrentIndex(2);
        scrivi(estremi, QStringLiteral("abc"));
        // The details box must hold text before the next click, so that the click's clearing can
        // be seen.
        QCOMPARE(estremi->text(), QStringLiteral("abc")); // typed, so that the next click has something to empty
        // Unticking disables the description and empties both it and the details.
        clicSulSegno(esente);
        QVERIFY(!tipo->isEnabled());
        QCOMPARE(tipo->currentText(), QString());
        QCOMPARE(estremi->text(), QString());
        // Ticking again enables the description but leaves it empty.
        clicSulSegno(esente);
        QCOMPARE(tipo->currentText(), QString());
        QVERIFY(tipo->isEnabled());
    }

    // The boxes of names, addresses, discounts and destinations light up on focus; the search key
    // stays yellow, and the lists, the exemption, the notes and the municipality window do not.
    void campiEvidenziati()
    {
        AmbienteFinestre ambiente;
        auto *nuova = apriScheda();
        auto *variazione = ui::apri<frmVariazioneCliente>(ui::ModoApertura::Figlia);
        auto *comune = ui::apri<frmVariazioneComune>(ui::ModoApertura::Figlia);
        QStringList evidenziati;
        // These Anagrafica boxes, together with txtStato and the two destination boxes, make up
        // the highlighted set that both customer windows must share.
        for (int i : {0, 1, 2, 3, 4, 5, 6, 9, 13, 14, 16, 17, 18})
            evidenziati << QStringLiteral("txtAnagrafica_%1").arg(i);
        evidenziati << QStringLiteral("txtStato") << QStringLiteral("txtDestinazioni_0") << QStringLiteral("txtDestinazioni_4");
        const QStringList esclusi{QStringLiteral("Combo1"), QStringLiteral("chkEsenteIva"), QStringLiteral("cmbDescrizioneEsenzioneIVA"),
                                  QStringLiteral("txtEstremiEsenzioneIVA"), QStringLiteral("txtNoteGeneriche"),
                                  QStringLiteral("chkVisualizzaNoteSuDocumenti")};
        // The same highlighted and excluded names are checked on the new-customer and the
        // customer-variation windows.
        for (QWidget *scheda : {static_cast<QWidget *>(nuova), static_cast<QWidget *>(variazione)}) {
            for (const QString &nome : evidenziati)
                QVERIFY2(modMain::CampoDaEvidenziare(controllo(scheda, nome)), qPrintable(nome));
            for (const QString &nome : esclusi)
                QVERIFY2(!modMain::CampoDaEvidenziare(controllo(scheda, nome)), qPrintable(nome));
        }
        // The search box is not highlighted on focus, but its background is fixed at (255, 255,
        // 192).
        QVERIFY(!modMain::CampoDaEvidenziare(controllo(variazione, QStringLiteral("txtCercaCliente"))));
        QVERIFY(!modMain::CampoDaEvidenziare(controllo(variazione, QStringLiteral("Combo2"))));
        QCOMPARE(controllo(variazione, QStringLiteral("txtCercaCliente"))->palette().color(QPalette::Base), QColor(255, 255, 192));
        // No box of the municipality window is highlighted.
        for (const char *nome : {"txtCercaComune", "txtComune_0", "cboCampoDiRicerca"})
            QVERIFY2(!modMain::CampoDaEvidenziare(controllo(comune, QString::fromLatin1(nome))), nome);
    }

    void chiusuraERicerca()
    {
        AmbienteFinestre ambiente;
        auto *scheda = apriScheda();
        datiEssenziali(scheda, QStringLiteral("Mai salvato"), QStringLiteral("Via A"), QStringLiteral("Asti"));
        // Escape closes the window without asking, even with unsaved text.
        premi(Qt::Key_Escape, tastieraSu(controllo<QLineEdit>(scheda, QStringLiteral("txtAnagrafica_2"))));
        QVERIFY(!ambiente.aperta<frmRegistraCliente>());
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());

        scheda = apriScheda();
        // cmdCliente_2 closes the registration window and opens the variation window. Nothing is
        // stored, so the customers query returns '<null>'.
        premi(scheda, QStringLiteral("cmdCliente_2"));
        QVERIFY(!ambiente.aperta<frmRegistraCliente>());
        QVERIFY(ambiente.aperta<frmVariazioneCliente>());
        QCOMPARE(clienti(ambiente), QStringLiteral("<null>"));
    }
};

QV_REGISTER_TEST(tst_frmRegistraCliente);
#include "tst_frmRegistraCliente.moc"
