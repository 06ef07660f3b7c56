/*
 * Tests the clsCliente record against a test database. RegistraCliente inserts a new row,
 * RichiamaCliente reads a row by identifier into the object's members, and ModificaCliente
 * rewrites an existing row. The object is given the program connection through setDataBase;
 * without it RegistraCliente fails. The methods return 0 on success; on failure they return
 * non-zero and show one message box, which DialoghiScriptati captures. init and cleanup give each
 * test fresh settings and a closed connection, so every test opens its own database.
 */
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/TestRegistry.h"

#include "core/data/modMain.h"
#include "customers/data/clsCliente.h"

#include <QTest>

using namespace testsupport;

namespace {

// Every member gets a value a round trip could alter. These include lower case and accents in the
// name, apostrophes, spaces around the second line, an empty ABI, a CAB with a leading zero,
// discounts of 0 and 999, and a newline in the notes. confrontaDati compares them exactly.
clsCliente clienteCompleto()
{
    clsCliente c;
    c.Cliente = QStringLiteral("rossi mario & c. città");
    c.ClienteSecondaRiga = QStringLiteral("  seconda riga ");
    c.Indirizzo = QStringLiteral("Via dell'Orto, 3");
    c.Citta = QStringLiteral("Forlì");
    c.Provincia = QStringLiteral("FC");
    c.Cap = QStringLiteral("04100");
    c.Telefono = QStringLiteral("0543 123");
    c.TelefonoCellulare = QStringLiteral("333 1");
    c.Fax = QStringLiteral("0543 124");
    c.PostaElettronica = QStringLiteral("a@b.it");
    c.PartitaIva = QStringLiteral("01234567890");
    c.CodiceFiscale = QStringLiteral("RSSMRA");
    c.Banca = QStringLiteral("Banca d'Italia");
    c.Tipo = QStringLiteral("F");
    c.ABI = QStringLiteral("");
    c.CAB = QStringLiteral("00012");
    c.IDpagamento = 3;
    c.IDListino = 10;
    c.ScontoMaggiorazione1 = 15;
    c.ScontoMaggiorazione2 = 0;
    c.ScontoMaggiorazione3 = 999;
    c.Stato = QStringLiteral("ITALIA");
    c.DescrizioneEsenzioneIVA = QStringLiteral("Esente I.V.A. ART. 8/1A");
    c.EstremiEsenzioneIVA = QStringLiteral("prot. 12");
    c.EsenteIva = true;
    c.NoteGeneriche = QStringLiteral("note\nsu due righe");
    c.VisualizzaNoteSuDocumenti = true;
    return c;
}

// Every member but the key and the name, which the comparisons handle on their own.
void confrontaDati(const clsCliente &letto, const clsCliente &atteso)
{
    // A QCOMPARE failing here returns from this helper only; the calling test is still recorded as
    // failed, and its later checks keep running.
    QCOMPARE(letto.ClienteSecondaRiga, atteso.ClienteSecondaRiga);
    QCOMPARE(letto.Indirizzo, atteso.Indirizzo);
    QCOMPARE(letto.Citta, atteso.Citta);
    QCOMPARE(letto.Provincia, atteso.Provincia);
    QCOMPARE(letto.Cap, atteso.Cap);
    QCOMPARE(letto.Telefono, atteso.Telefono);
    QCOMPARE(letto.TelefonoCellulare, atteso.TelefonoCellulare);
    QCOMPARE(letto.Fax, atteso.Fax);
    QCOMPARE(letto.PostaElettronica, atteso.PostaElettronica);
    QCOMPARE(letto.PartitaIva, atteso.PartitaIva);
    QCOMPARE(letto.CodiceFiscale, atteso.CodiceFiscale);
    QCOMPARE(letto.Banca, atteso.Banca);
    QCOMPARE(letto.Tipo, atteso.Tipo);
    QCOMPARE(letto.ABI, atteso.ABI);
    QCOMPARE(letto.CAB, atteso.CAB);
    QCOMPARE(letto.IDpagamento, atteso.IDpagamento);
    QCOMPARE(letto.IDListino, atteso.IDListino);
    QCOMPARE(letto.ScontoMaggiorazione1, atteso.ScontoMaggiorazione1);
    QCOMPARE(letto.ScontoMaggiorazione2, atteso.ScontoMaggiorazione2);
    QCOMPARE(letto.ScontoMaggiorazione3, atteso.ScontoMaggiorazione3);
    QCOMPARE(letto.Stato, atteso.Stato);
    QCOMPARE(letto.DescrizioneEsenzioneIVA, atteso.DescrizioneEsenzioneIVA);
    QCOMPARE(letto.EstremiEsenzioneIVA, atteso.EstremiEsenzioneIVA);
    QCOMPARE(letto.EsenteIva, atteso.EsenteIva);
    QCOMPARE(letto.NoteGeneriche, atteso.NoteGeneriche);
    QCOMPARE(letto.VisualizzaNoteSuDocumenti, atteso.VisualizzaNoteSuDocumenti);
}

// Row 5 is a customer whose name has an accented capital, so later tests can check that name
// clashes ignore case and accents.
const QString Esistente = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, Indirizzo, Citta, Tipo) VALUES (5, 'CAFFÈ NERO', 'Via Po', 'Torino', 'C');");

} // namespace

class tst_clsCliente : public QObject
{
    Q_OBJECT

private slots:
    // Settings are reset before each test, and cleanup closes the program connection after every
    // test, including senzaConnessione, which never opened one.
    void init() { azzeraImpostazioni(); }
    void cleanup() { modMain::ChiudiConnessione(); }

    void registraERichiama()
    {
        DatabaseDiProva database;
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        clsCliente nuovo = clienteCompleto();
        nuovo.IDCliente = 4711; // ignored
        nuovo.setDataBase(&modMain::ConnessioneDB());
        // RegistraCliente returns 0 and assigns an identifier of its own. The stored name is
        // upper-cased with its accents ("città" becomes "CITTÀ"), while the member keeps what was
        // written.
        QCOMPARE(nuovo.RegistraCliente(), 0);
        QVERIFY(nuovo.IDCliente > 0);
        QVERIFY(nuovo.IDCliente != 4711);
        QCOMPARE(nuovo.Cliente, QStringLiteral("rossi mario & c. città")); // the member keeps its case
        QCOMPARE(database.valore(QStringLiteral("SELECT Cliente FROM Clienti WHERE IDCliente = %1").arg(nuovo.IDCliente)),
                 QStringLiteral("ROSSI MARIO & C. CITTÀ"));

        clsCliente letto;
        letto.setDataBase(&modMain::ConnessioneDB());
        // Reading the row back gives the upper-cased name and every other member exactly as
        // registered.
        QCOMPARE(letto.RichiamaCliente(nuovo.IDCliente), 0);
        QCOMPARE(letto.IDCliente, nuovo.IDCliente);
        QCOMPARE(letto.Cliente, QStringLiteral("ROSSI MARIO & C. CITTÀ"));
        confrontaDati(letto, nuovo);
        QVERIFY(dialoghi.messaggi.isEmpty());
    }

    void registraRifiutato_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("errore");
        QTest::addColumn<QString>("messaggio");
        // Both clashes give 3022 with this message. The check ignores case and accents ("caffe
        // nero" against "CAFFÈ NERO") and also the kind, so a supplier may not take a customer's
        // name.
        const QString doppio = QStringLiteral("Impossibile registrare il cliente in quanto è gia presente un cliente con la stessa denominazione");
        QTest::newRow("same name, other case and accents") << "caffe nero" << "C" << 3022 << doppio;
        QTest::newRow("supplier named like a customer") << "Caffè Nero" << "F" << 3022 << doppio;
        // An empty name gives 3315 with its own message.
        QTest::newRow("empty name") << "" << "C" << 3315 << "Inserire almeno la denominazione del cliente!";
    }
    void registraRifiutato()
    {
        QFETCH(QString, nome);
        QFETCH(QString, tipo);
        QFETCH(int, errore);
        QFETCH(QString, messaggio);
        DatabaseDiProva database(Esistente);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        clsCliente nuovo;
        nuovo.Cliente = nome;
        nuovo.Tipo = tipo;
        nuovo.IDCliente = 77;
        nuovo.setDataBase(&modMain::ConnessioneDB());
        // On refusal the identifier keeps its prior value 77, no row is added, and exactly one
        // information box titled "Cliente" is shown.
        QCOMPARE(nuovo.RegistraCliente(), errore);
        QCOMPARE(nuovo.IDCliente, 77);
        QCOMPARE(database.valore(QStringLiteral("SELECT COUNT(*) FROM Clienti")), QStringLiteral("1"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, messaggio);
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Cliente"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
    }

    void modificaRiscriveTutto()
    {
        DatabaseDiProva database(Esistente);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        clsCliente modifica = clienteCompleto();
        modifica.IDCliente = 999; // not used: the identifier says which row
        modifica.setDataBase(&modMain::ConnessioneDB());
        // ModificaCliente(5) rewrites row 5 from every member, so the stored kind changes from "C"
        // to "F" and the name is upper-cased as on insert.
        QCOMPARE(modifica.ModificaCliente(5), 0);

        clsCliente letto;
        letto.setDataBase(&modMain::ConnessioneDB());
        QCOMPARE(letto.RichiamaCliente(5), 0);
        QCOMPARE(letto.Cliente, QStringLiteral("ROSSI MARIO & C. CITTÀ"));
        QCOMPARE(letto.Tipo, QStringLiteral("F")); // a customer became a supplier
        confrontaDati(letto, modifica);
        QVERIFY(dialoghi.messaggi.isEmpty());
    }

    void modificaRifiutata_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("identificativo");
        QTest::addColumn<int>("errore");
        // Row 6 may not take row 5's name in another case, an empty name is refused as on insert,
        // and identifier 404 matches no row and gives 3021.
        QTest::newRow("name of another row") << "caffè nero" << 6 << 3022;
        QTest::newRow("empty name") << "" << 6 << 3315;
        QTest::newRow("no such row") << "NUOVO" << 404 << 3021;
    }
    void modificaRifiutata()
    {
        QFETCH(QString, nome);
        QFETCH(int, identificativo);
        QFETCH(int, errore);
        // Row 6 is added so that renaming it can clash with row 5.
        DatabaseDiProva database(Esistente + QStringLiteral("INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (6, 'BIANCHI', 'C');"));
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        clsCliente modifica;
        modifica.Cliente = nome;
        modifica.setDataBase(&modMain::ConnessioneDB());
        QCOMPARE(modifica.ModificaCliente(identificativo), errore);
        // The names joined in identifier order show that both rows kept their names, and the count
        // shows that no row was added for 404.
        QCOMPARE(database.valore(QStringLiteral("SELECT group_concat(Cliente, '|') FROM (SELECT Cliente FROM Clienti ORDER BY IDCliente)")),
                 QStringLiteral("CAFFÈ NERO|BIANCHI"));
        QCOMPARE(database.valore(QStringLiteral("SELECT COUNT(*) FROM Clienti")), QStringLiteral("2"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        // These refusals show a critical box, unlike those of RegistraCliente, which show an
        // information box titled "Cliente". The box has the program title, the error number
        // followed by "-", and the module and routine at the end.
        const ui::Messaggio &box = dialoghi.messaggi[0];
        QCOMPARE(box.icona, ui::Icona::Critica);
        QCOMPARE(box.titolo, ui::titoloProgramma());
        QVERIFY2(box.testo.startsWith(QStringLiteral("Si e' verificato il seguente errore: \n%1-").arg(errore)), qPrintable(box.testo));
        QVERIFY(box.testo.endsWith(QStringLiteral("\nNel modulo: clsCliente\nNella routine: ModificaCliente")));
    }

    void richiamaColonneNull()
    {
        // Row 8 has NULL in several columns and EsenteIva set to 1; row -1 has only an identifier
        // and an IDpagamento of -1.
        DatabaseDiProva database(QStringLiteral(
            "INSERT INTO Clienti (IDCliente, Cliente, Tipo, Indirizzo, Stato, NoteGeneriche, IDListino, EsenteIva) "
            "VALUES (8, 'VECCHIO', NULL, NULL, NULL, NULL, NULL, 1);"
            "INSERT INTO Clienti (IDCliente, IDpagamento) VALUES (-1, -1);"));
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;

        clsCliente nuovo;
        nuovo.setDataBase(&modMain::ConnessioneDB());
        // On a fresh object NULL gives an empty Tipo and an IDListino of 0, while EsenteIva reads
        // as true from the stored 1.
        QCOMPARE(nuovo.RichiamaCliente(8), 0);
        QCOMPARE(nuovo.Tipo, QString());
        QCOMPARE(nuovo.IDListino, 0);
        QCOMPARE(nuovo.EsenteIva, true);

        // On an object already holding values, NULL leaves them alone, except in the four texts
        // that read NULL as "".
        clsCliente pieno = clienteCompleto();
        pieno.setDataBase(&modMain::ConnessioneDB());
        // Cliente is overwritten with VECCHIO, and Tipo "F", Indirizzo and IDListino 10 stay from
        // clienteCompleto; Stato, NoteGeneriche and the two exemption texts become empty.
        QCOMPARE(pieno.RichiamaCliente(8), 0);
        QCOMPARE(pieno.Cliente, QStringLiteral("VECCHIO"));
        QCOMPARE(pieno.Tipo, QStringLiteral("F"));
        QCOMPARE(pieno.Indirizzo, QStringLiteral("Via dell'Orto, 3"));
        QCOMPARE(pieno.IDListino, 10);
        QCOMPARE(pieno.Stato, QString());
        QCOMPARE(pieno.NoteGeneriche, QString());
        QCOMPARE(pieno.DescrizioneEsenzioneIVA, QString());
        QCOMPARE(pieno.EstremiEsenzioneIVA, QString());

        // The schedule's placeholder has no name at all.
        clsCliente segnaposto;
        segnaposto.setDataBase(&modMain::ConnessioneDB());
        // Row -1 reads without error: IDpagamento comes back as -1 and the name as empty.
        QCOMPARE(segnaposto.RichiamaCliente(-1), 0);
        QCOMPARE(segnaposto.IDpagamento, -1);
        QCOMPARE(segnaposto.Cliente, QString());
        QVERIFY(dialoghi.messaggi.isEmpty());
    }

    void richiamaInesistente()
    {
        DatabaseDiProva database(Esistente);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        clsCliente cliente;
        cliente.Cliente = QStringLiteral("prima");
        cliente.setDataBase(&modMain::ConnessioneDB());
        // Reading a missing row returns non-zero, leaves the members as they were, and shows one
        // critical box naming the routine.
        QVERIFY(cliente.RichiamaCliente(404) != 0);
        QCOMPARE(cliente.Cliente, QStringLiteral("prima"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Critica);
        QVERIFY(dialoghi.messaggi[0].testo.endsWith(QStringLiteral("\nNel modulo: clsCliente\nNella routine: RichiamaCliente")));
    }

    void senzaConnessione()
    {
        DialoghiScriptati dialoghi;
        clsCliente cliente;
        cliente.Cliente = QStringLiteral("X");
        // Without setDataBase the insert fails with a non-zero result and one message naming
        // RegistraCliente.
        QVERIFY(cliente.RegistraCliente() != 0);
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QVERIFY(dialoghi.messaggi[0].testo.endsWith(QStringLiteral("Nella routine: RegistraCliente")));
    }
};

QV_REGISTER_TEST(tst_clsCliente);
#include "tst_clsCliente.moc"
