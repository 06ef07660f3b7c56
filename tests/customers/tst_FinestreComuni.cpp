/*
 * Drives the windows that enter, view and modify municipalities, and the picker the customer card
 * opens, the way a user would. Helpers type into named boxes and press named buttons and keys. The
 * test environment answers message boxes with scripted replies and records their texts, titles and
 * icons. Each test builds its own AmbienteFinestre, often seeded with the Comuni rows below, and
 * opens a window as an MDI child. It then checks the table through SQL, the messages shown and
 * which windows are still open. The box lengths of 30, 2 and 5 characters, and how longer stored
 * texts are treated, run through several tests.
 */
#include "support/AmbienteFinestre.h"
#include "support/ComandiFinestra.h"
#include "support/ElencoScriptato.h"
#include "support/GestiUtente.h"
#include "support/ArchivioPieno.h"
#include "support/TestRegistry.h"

#include "customers/SchedaCliente.h"
#include "customers/frmRegistraCliente.h"
#include "customers/frmRegistraComune.h"
#include "customers/frmVariazioneComune.h"
#include "platform/ui/AperturaFinestre.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace testsupport;

namespace {

// Four seed rows, in ID order. The first holds an apostrophe, written '' inside the SQL literal.
// The fourth has a 40-character name, a three-letter province and a six-digit postcode, all longer
// than the boxes let anyone type.
const QString Comuni = QStringLiteral(
    "INSERT INTO Comuni (IDCodiceComune, Comune, Provincia, Cap) VALUES "
    "(1, 'Sant''Angelo Lodigiano', 'LO', '26866'), (2, 'Santena', 'TO', '10026'), (3, 'Modena', 'MO', '41100'),"
    "(4, 'San Giovanni in Persiceto con nome lungo', 'BOL', '400170');");

// Snapshot of the whole table as Comune,Provincia,Cap rows joined by ';' in ID order. A test can
// compare it before and after a save, or expect exactly one row appended at the end.
QString comuni(const AmbienteFinestre &ambiente)
{
    return ambiente.database.valore(QStringLiteral(
        "SELECT group_concat(riga, ';') FROM (SELECT Comune || ',' || Provincia || ',' || Cap AS riga FROM Comuni ORDER BY IDCodiceComune)"));
}

// Picks the search field by its index in the combo: the tests use 0 for the name, 1 for the
// province and 2 for the postcode. It then types the key and presses Return in the search box,
// which runs the search.
void cercaComune(frmVariazioneComune *finestra, int campo, const QString &chiave)
{
    controllo<QComboBox>(finestra, QStringLiteral("cboCampoDiRicerca"))->setCurrentIndex(campo);
    scrivi(finestra, QStringLiteral("txtCercaComune"), chiave);
    premi(Qt::Key_Return, tastieraSu(controllo<QLineEdit>(finestra, QStringLiteral("txtCercaComune"))));
}

// Text of the QLineEdit named nome inside finestra.
QString testo(const QWidget *finestra, const QString &nome)
{
    return controllo<QLineEdit>(finestra, nome)->text();
}

} // namespace

// Each test builds its own environment locally, so no test sees another's windows, rows or
// messages.
class tst_FinestreComuni : public QObject
{
    Q_OBJECT

private slots:
    void registra_data()
    {
        // Each row gives the name, province and postcode typed, the exact messages expected in
        // order, and whether a row is added.
        QTest::addColumn<QStringList>("campi");
        QTest::addColumn<QStringList>("messaggi");
        QTest::addColumn<bool>("registrato");
        const QString mancano = QStringLiteral("Attenzione. Mancano alcuni dati essenziali!");
        // The leading blank and the lower-case province are not cleaned up; they are stored as
        // typed.
        QTest::newRow("new") << QStringList{QStringLiteral(" Alba"), QStringLiteral("cn"), QStringLiteral("12051")}
                             << QStringList{QStringLiteral("Registrazione nuovo Comune effettuata! Vuoi inserire i dati di un'altro comune?")}
                             << true;
        // A province of blanks counts as missing.
        QTest::newRow("blank province") << QStringList{QStringLiteral("Alba"), QStringLiteral("  "), QStringLiteral("12051")}
                                        << QStringList{mancano} << false;
        // All three fields match the first seed row despite case, so the duplicate check ignores
        // case and copes with the apostrophe.
        QTest::newRow("same three, other case, apostrophe")
            << QStringList{QStringLiteral("SANT'ANGELO LODIGIANO"), QStringLiteral("lo"), QStringLiteral("26866")}
            << QStringList{QStringLiteral("Attenzione. Il comune indicato e' gia presente in archivio")} << false;
        // Only the name matches, again in another case, and that alone is enough to refuse. A
        // second, general message follows.
        QTest::newRow("same name, other province")
            << QStringList{QStringLiteral("santena"), QStringLiteral("CN"), QStringLiteral("12000")}
            << QStringList{QStringLiteral("Impossibile registrare il comune in quanto è gia presente un comune con la stessa denominazione"),
                           QStringLiteral("Errore nella registrazione. Controllare tutti i campi di inserimento e riprovare!")}
            << false;
    }
    void registra()
    {
        QFETCH(QStringList, campi);
        QFETCH(QStringList, messaggi);
        QFETCH(bool, registrato);
        AmbienteFinestre ambiente(Comuni);
        const QString prima = comuni(ambiente);
        auto *finestra = ui::apri<frmRegistraComune>(ui::ModoApertura::Figlia);
        QCOMPARE(finestra->windowTitle(), QStringLiteral("Inserimento Comuni"));
        // The name box takes at most 30 characters.
        QCOMPARE(controllo<QLineEdit>(finestra, QStringLiteral("txtComune_0"))->maxLength(), 30);
        // Answers No to the question after a successful save, so the window closes instead of
        // clearing for another entry.
        ambiente.dialoghi.rispondi(ui::Risposta::No);
        for (int i = 0; i < 3; ++i)
            scrivi(finestra, QStringLiteral("txtComune_%1").arg(i), campi[i]);
        premi(finestra, QStringLiteral("cmdComune_0"));
        QCOMPARE(ambiente.dialoghi.testi(), messaggi);
        if (registrato) {
            // The new row lands last because the snapshot is read in ID order.
            QCOMPARE(comuni(ambiente), prima + QStringLiteral(";%1").arg(campi.join(QLatin1Char(',')))); // stored as typed
            QVERIFY(!ambiente.aperta<frmRegistraComune>());
        } else {
            QCOMPARE(comuni(ambiente), prima);
            // On refusal the typed name stays in the box, and the last message carries the table's
            // title.
            QCOMPARE(testo(finestra, QStringLiteral("txtComune_0")), campi[0]);
            QCOMPARE(ambiente.dialoghi.messaggi.last().titolo, QStringLiteral("Tabella Comuni"));
        }
    }

    // A full disk is the file's fault, not the entries': the window does not ask to check them.
    void discoPienoNonIncolpaICampi()
    {
        // No seed rows. riempiArchivio runs only after the window is open, so the save is the step
        // that meets the full archive.
        AmbienteFinestre ambiente;
        auto *finestra = ui::apri<frmRegistraComune>(ui::ModoApertura::Figlia);
        testsupport::riempiArchivio(QStringLiteral("INSERT INTO Comuni (Comune, Provincia, Cap) VALUES (?, 'CN', '12051')"));
        const QString prima = comuni(ambiente);
        const QStringList campi{QStringLiteral("PIENO-999999"), QStringLiteral("CN"), QStringLiteral("12051")};
        for (int i = 0; i < 3; ++i)
            scrivi(finestra, QStringLiteral("txtComune_%1").arg(i), campi[i]);
        premi(finestra, QStringLiteral("cmdComune_0"));
        QCOMPARE(comuni(ambiente), prima);
        const auto &messaggi = ambiente.dialoghi.messaggi;
        QCOMPARE(messaggi.size(), 2);
        // The first message reports the error with its number and where it arose; only its start
        // and end are fixed.
        QVERIFY(messaggi[0].testo.startsWith(QLatin1String("Si e' verificato il seguente errore: \n13-")));
        QVERIFY(messaggi[0].testo.endsWith(QLatin1String("Nel modulo: clsComuni\nNella routine: RegistraComune")));
        // The second message says only that the save failed. It lacks the request to check the
        // entries that follows a refused name in registra.
        QCOMPARE(messaggi[1].testo, QStringLiteral("Errore nella registrazione."));
        QCOMPARE(messaggi[1].titolo, QStringLiteral("Tabella Comuni"));
        // The typed name stays in its box.
        QCOMPARE(testo(finestra, QStringLiteral("txtComune_0")), campi[0]);
    }

    void registraUnAltro()
    {
        AmbienteFinestre ambiente;
        // No reply is scripted here, and this test expects the questions after each save to keep
        // the window open.
        auto *finestra = ui::apri<frmRegistraComune>(ui::ModoApertura::Figlia);
        const QStringList primo{QStringLiteral("Alba"), QStringLiteral("CN"), QStringLiteral("12051")};
        for (int i = 0; i < 3; ++i)
            scrivi(finestra, QStringLiteral("txtComune_%1").arg(i), primo[i]);
        premi(finestra, QStringLiteral("cmdComune_0")); // Yes: stays, emptied
        for (int i = 0; i < 3; ++i)
            QCOMPARE(testo(finestra, QStringLiteral("txtComune_%1").arg(i)), QString());
        const QStringList secondo{QStringLiteral("Bra"), QStringLiteral("CN"), QStringLiteral("12042")};
        for (int i = 0; i < 3; ++i)
            scrivi(finestra, QStringLiteral("txtComune_%1").arg(i), secondo[i]);
        premi(finestra, QStringLiteral("cmdComune_0"));
        // The table started empty, so the two saves make up all of it, in order.
        QCOMPARE(comuni(ambiente), QStringLiteral("Alba,CN,12051;Bra,CN,12042"));

        // Search replaces the entry window: the entry window closes and the view window opens.
        premi(finestra, QStringLiteral("cmdComune_2")); // "Ricerca ..."
        QVERIFY(!ambiente.aperta<frmRegistraComune>());
        QVERIFY(ambiente.aperta<frmVariazioneComune>());
    }

    void variazione()
    {
        AmbienteFinestre ambiente(Comuni);
        auto *finestra = ui::apri<frmVariazioneComune>(ui::ModoApertura::Figlia);
        QCOMPARE(finestra->windowTitle(), QStringLiteral("Visualizza - Modifica Comune"));
        // Command1 serves only the picker for the customer card, so it stays hidden when the
        // window is opened on its own.
        QVERIFY(!controllo<QPushButton>(finestra, QStringLiteral("Command1"))->isVisible());
        premi(finestra, QStringLiteral("cmdComune_0")); // nothing loaded: does nothing
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());

        cercaComune(finestra, 1, QStringLiteral("MO"));
        // Searching province MO loads Modena, ID 3, into the boxes.
        QCOMPARE(finestra->IDComuneCorrente(), 3);
        QCOMPARE(testo(finestra, QStringLiteral("txtComune_0")), QStringLiteral("Modena"));
        QCOMPARE(testo(finestra, QStringLiteral("txtComune_2")), QStringLiteral("41100"));
        scrivi(finestra, QStringLiteral("txtComune_0"), QStringLiteral("Modena città"));
        premi(finestra, QStringLiteral("cmdComune_0")); // Yes: stays with the same one
        QCOMPARE(ambiente.dialoghi.messaggi.last().testo, QStringLiteral("Variazione dati effettuata\nVuoi variare i dati di un'altro comune?"));
        // The change is already written to row 3.
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT Comune FROM Comuni WHERE IDCodiceComune = 3")), QStringLiteral("Modena città"));

        // No match: the boxes keep what they show, but nothing can be saved.
        cercaComune(finestra, 2, QStringLiteral("99"));
        // A search with no match sets the current ID to -1.
        QCOMPARE(ambiente.dialoghi.messaggi.last().testo, QStringLiteral("Nessun record trovato!"));
        QCOMPARE(ambiente.dialoghi.messaggi.last().titolo, QStringLiteral("Comune"));
        QCOMPARE(finestra->IDComuneCorrente(), -1);
        QCOMPARE(testo(finestra, QStringLiteral("txtComune_0")), QStringLiteral("Modena città"));
        // The message count is taken before pressing save, so any message from that press would
        // fail the next check.
        const int mostrati = ambiente.dialoghi.messaggi.size();
        premi(finestra, QStringLiteral("cmdComune_0"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), mostrati);

        // F3 with an empty key lists every municipality; cancelling keeps the boxes.
        ElencoScriptato elenco(ElencoScriptato::Azione::Annulla);
        scrivi(finestra, QStringLiteral("txtCercaComune"), QString());
        premi(Qt::Key_F3, tastieraSu(controllo<QLineEdit>(finestra, QStringLiteral("txtComune_1"))));
        QVERIFY(elenco.mostrato);
        // All four seed rows are listed, and the current ID becomes -2.
        QCOMPARE(elenco.righe.size(), 4);
        QCOMPARE(finestra->IDComuneCorrente(), -2);

        ambiente.dialoghi.rispondi(ui::Risposta::No);
        // The key keeps its apostrophe and finds Sant'Angelo Lodigiano, not Santena, which shares
        // its first four letters.
        cercaComune(finestra, 0, QStringLiteral("Sant'"));
        // Renaming it to another row's name in another case must fail. A critical message comes
        // before the final error, and row 1 keeps its name.
        scrivi(finestra, QStringLiteral("txtComune_0"), QStringLiteral("santena")); // renamed like another
        premi(finestra, QStringLiteral("cmdComune_0"));
        QCOMPARE(ambiente.dialoghi.messaggi.last().testo, QStringLiteral("Errore nella variazione dei dati!"));
        QCOMPARE(ambiente.dialoghi.messaggi.at(ambiente.dialoghi.messaggi.size() - 2).icona, ui::Icona::Critica);
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT Comune FROM Comuni WHERE IDCodiceComune = 1")),
                 QStringLiteral("Sant'Angelo Lodigiano"));

        // &Nuovo swaps this window for the entry window.
        premi(finestra, QStringLiteral("cmdComune_2")); // "&Nuovo"
        QVERIFY(!ambiente.aperta<frmVariazioneComune>());
        QVERIFY(ambiente.aperta<frmRegistraComune>());
    }

    // Both windows hold a municipality to the same lengths: what is typed past them is not taken,
    // so a province or a postcode is stored as long as the entry window allows.
    void stesseLunghezzeNelleDueFinestre_data()
    {
        QTest::addColumn<bool>("variazione");
        QTest::newRow("entry") << false;
        QTest::newRow("view and modify") << true;
    }
    void stesseLunghezzeNelleDueFinestre()
    {
        QFETCH(bool, variazione);
        AmbienteFinestre ambiente(Comuni);
        QWidget *finestra = nullptr;
        // In the view window Modena is loaded first, so the save rewrites its row. In the entry
        // window a new row is added. Either way the LIKE query finds the saved one.
        if (variazione) {
            auto *modifica = ui::apri<frmVariazioneComune>(ui::ModoApertura::Figlia);
            cercaComune(modifica, 1, QStringLiteral("MO"));
            finestra = modifica;
        } else {
            finestra = ui::apri<frmRegistraComune>(ui::ModoApertura::Figlia);
        }
        const QStringList digitati{QStringLiteral("Castiglione delle Stiviere di Sopra"), QStringLiteral("Pavia"),
                                   QStringLiteral("271000X")};
        for (int i = 0; i < 3; ++i)
            scrivi(finestra, QStringLiteral("txtComune_%1").arg(i), digitati[i]);
        // Typing is cut at the limits: 35 characters become the first 30, 'Pavia' becomes 'Pa',
        // and '271000X' becomes '27100'.
        QCOMPARE(testo(finestra, QStringLiteral("txtComune_0")), QStringLiteral("Castiglione delle Stiviere di "));
        QCOMPARE(testo(finestra, QStringLiteral("txtComune_1")), QStringLiteral("Pa"));
        QCOMPARE(testo(finestra, QStringLiteral("txtComune_2")), QStringLiteral("27100"));
        ambiente.dialoghi.rispondi(ui::Risposta::No);
        premi(finestra, QStringLiteral("cmdComune_0"));
        // What is stored is what the boxes kept, not what was typed.
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT Provincia || ',' || Cap FROM Comuni WHERE Comune LIKE "
                                                         "'Castiglione%'")),
                 QStringLiteral("Pa,27100"));
    }

    // A municipality stored longer than the lengths is shown whole and saved back as it is.
    void comuneLungoMostratoIntero()
    {
        AmbienteFinestre ambiente(Comuni);
        auto *finestra = ui::apri<frmVariazioneComune>(ui::ModoApertura::Figlia);
        cercaComune(finestra, 1, QStringLiteral("BOL"));
        // Loaded text is not cut to 30, 2 or 5 characters.
        QCOMPARE(testo(finestra, QStringLiteral("txtComune_0")), QStringLiteral("San Giovanni in Persiceto con nome lungo"));
        QCOMPARE(testo(finestra, QStringLiteral("txtComune_1")), QStringLiteral("BOL"));
        QCOMPARE(testo(finestra, QStringLiteral("txtComune_2")), QStringLiteral("400170"));
        // A typed digit is not taken into a postcode that already holds six characters.
        digita(casella(finestra, QStringLiteral("txtComune_2")), QStringLiteral("9"));
        QCOMPARE(testo(finestra, QStringLiteral("txtComune_2")), QStringLiteral("400170"));
        const QString prima = comuni(ambiente);
        // Saving with Yes writes the long texts back unchanged, so the snapshot matches the one
        // taken before.
        ambiente.dialoghi.rispondi(ui::Risposta::Si);
        premi(finestra, QStringLiteral("cmdComune_0"));
        QCOMPARE(comuni(ambiente), prima);
        // The next one loaded has the lengths again.
        cercaComune(finestra, 1, QStringLiteral("MO"));
        // With Modena loaded, 'MOD' is cut to the two-letter 'MO'.
        scrivi(finestra, QStringLiteral("txtComune_1"), QStringLiteral("MOD"));
        QCOMPARE(testo(finestra, QStringLiteral("txtComune_1")), QStringLiteral("MO"));
    }

    void sceltaPerLaSchedaCliente()
    {
        AmbienteFinestre ambiente(Comuni);
        auto *scheda = ui::apri<frmRegistraCliente>(ui::ModoApertura::Figlia);
        scrivi(scheda, QStringLiteral("txtAnagrafica_0"), QStringLiteral("Nuovo cliente"));
        // The hand-typed city and province are overwritten later by the picked municipality.
        scrivi(scheda, QStringLiteral("txtAnagrafica_3"), QStringLiteral("Scritta a mano"));
        scrivi(scheda, QStringLiteral("txtAnagrafica_4"), QStringLiteral("XX"));
        // Command1 on the card opens the picker: a frmVariazioneComune that shows its choose
        // button and cmdComune_1 and hides save and Nuovo.
        premi(scheda, QStringLiteral("Command1"));
        auto *scelta = ambiente.aperta<frmVariazioneComune>();
        QVERIFY(scelta);
        QVERIFY(controllo<QPushButton>(scelta, QStringLiteral("Command1"))->isVisible());
        QVERIFY(!controllo<QPushButton>(scelta, QStringLiteral("cmdComune_0"))->isVisible());
        QVERIFY(!controllo<QPushButton>(scelta, QStringLiteral("cmdComune_2"))->isVisible());
        QVERIFY(controllo<QPushButton>(scelta, QStringLiteral("cmdComune_1"))->isVisible());

        cercaComune(scelta, 0, QStringLiteral("Sant'"));
        // Choosing closes the picker and fills city, province and postcode, boxes 3 to 5 of the
        // card.
        premi(scelta, QStringLiteral("Command1"));
        QVERIFY(!ambiente.aperta<frmVariazioneComune>());
        QCOMPARE(testo(scheda, QStringLiteral("txtAnagrafica_3")), QStringLiteral("Sant'Angelo Lodigiano"));
        QCOMPARE(testo(scheda, QStringLiteral("txtAnagrafica_4")), QStringLiteral("LO"));
        QCOMPARE(testo(scheda, QStringLiteral("txtAnagrafica_5")), QStringLiteral("26866"));
        QCOMPARE(testo(scheda, QStringLiteral("txtAnagrafica_0")), QStringLiteral("Nuovo cliente")); // nothing else touched

        // Texts longer than the card's fields come whole, as they stand, and are stored so.
        premi(scheda, QStringLiteral("Command1"));
        scelta = ambiente.aperta<frmVariazioneComune>();
        cercaComune(scelta, 0, QStringLiteral("San Giovanni"));
        premi(scelta, QStringLiteral("Command1"));
        QCOMPARE(testo(scheda, QStringLiteral("txtAnagrafica_3")), QStringLiteral("San Giovanni in Persiceto con nome lungo"));
        QCOMPARE(testo(scheda, QStringLiteral("txtAnagrafica_4")), QStringLiteral("BOL"));
        QCOMPARE(testo(scheda, QStringLiteral("txtAnagrafica_5")), QStringLiteral("400170"));
        scrivi(scheda, QStringLiteral("txtAnagrafica_2"), QStringLiteral("Via Emilia"));
        ambiente.dialoghi.rispondi(ui::Risposta::No);
        // Saving the card stores the long city, province and postcode in Clienti exactly as
        // picked.
        premi(scheda, QStringLiteral("cmdCliente_0"));
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT Citta || '|' || Provincia || '|' || Cap FROM Clienti")),
                 QStringLiteral("San Giovanni in Persiceto con nome lungo|BOL|400170"));
    }

    // A click on the card, to read or type, leaves the picker above it.
    void sceltaRestaSopraLaScheda()
    {
        AmbienteFinestre ambiente(Comuni);
        // The main window is shown and made active, so that MDI activation and stacking order are
        // real.
        ambiente.principale.finestra->show();
        QVERIFY(QTest::qWaitForWindowActive(ambiente.principale.finestra));
        auto *scheda = ui::apri<frmRegistraCliente>(ui::ModoApertura::Figlia);
        premi(scheda, QStringLiteral("Command1"));
        auto *scelta = ambiente.aperta<frmVariazioneComune>();
        QVERIFY(scelta);
        // Each MDI child's parent widget is its QMdiSubWindow frame.
        const auto cornice = [](QWidget *finestra) { return qobject_cast<QMdiSubWindow *>(finestra->parentWidget()); };
        QVERIFY(cornice(scheda) && cornice(scelta));
        // The picker opens at the top of the stacking order.
        QCOMPARE(ambiente.principale.area->subWindowList(QMdiArea::StackingOrder).last(), cornice(scelta));

        auto *nome = controllo<QLineEdit>(scheda, QStringLiteral("txtAnagrafica_0"));
        clic(nome);
        // Lets the click's events be processed before checking.
        AmbienteFinestre::attendi();
        QCOMPARE(ambiente.principale.area->activeSubWindow(), cornice(scheda)); // the card is the one in use
        QCOMPARE(ambiente.principale.area->subWindowList(QMdiArea::StackingOrder).last(), cornice(scelta));
        // Typing still reaches the card while the picker stays above it.
        digita(nome, QStringLiteral("Rossi"));
        QCOMPARE(nome->text(), QStringLiteral("Rossi"));
    }

    void sceltaConLaSchedaChiusa()
    {
        AmbienteFinestre ambiente(Comuni);
        auto *scheda = ui::apri<frmRegistraCliente>(ui::ModoApertura::Figlia);
        scrivi(scheda, QStringLiteral("txtAnagrafica_0"), QStringLiteral("Perso"));
        premi(scheda, QStringLiteral("Command1"));
        // cmdCliente_1 closes the card while the picker stays open.
        premi(scheda, QStringLiteral("cmdCliente_1"));
        QVERIFY(!ambiente.aperta<frmRegistraCliente>());

        auto *scelta = ambiente.aperta<frmVariazioneComune>();
        cercaComune(scelta, 2, QStringLiteral("100")); // Santena by its postcode
        premi(scelta, QStringLiteral("Command1"));
        // Choosing with no card open opens a fresh one filled from the pick; the name typed into
        // the closed card is gone.
        auto *nuova = ambiente.aperta<frmRegistraCliente>();
        QVERIFY(nuova);
        QCOMPARE(testo(nuova, QStringLiteral("txtAnagrafica_3")), QStringLiteral("Santena"));
        QCOMPARE(testo(nuova, QStringLiteral("txtAnagrafica_4")), QStringLiteral("TO"));
        QCOMPARE(testo(nuova, QStringLiteral("txtAnagrafica_0")), QString());
    }
};

QV_REGISTER_TEST(tst_FinestreComuni);
#include "tst_FinestreComuni.moc"
