/*
 * Tests the module that writes a customer together with its goods destinations, and the calls that
 * insert, delete and list single destinations, against a scratch database opened as the program's
 * connection. Each test seeds it with a trigger that aborts any destination named ROTTA and a
 * customer 1 named ESISTENTE. That lets a failure be forced after the customer row is already
 * written. Dialogs are scripted so the messages shown can be counted and read. init resets the
 * settings before each test, and cleanup closes the program connection after it.
 */
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/TestRegistry.h"

#include "core/data/modMain.h"
#include "customers/data/clsCliente.h"
#include "customers/data/modDestinazioniMerce.h"
#include "platform/Errore.h"

#include <QTest>

using namespace testsupport;

namespace {

// A destination named ROTTA cannot be written: the write fails after the customer row went in.
const QString DestinazioneRifiutata = QStringLiteral(
    "CREATE TRIGGER RifiutaDestinazione BEFORE INSERT ON DestinazioneMerceClienti WHEN NEW.Destinazione = 'ROTTA' "
    "BEGIN SELECT RAISE(ABORT, 'destinazione rifiutata'); END;"
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (1, 'ESISTENTE', 'C');");

// Three destinations with id 0, where only the second's name varies. The second has no postal code
// and the third has neither province nor postal code, so those columns show up as empty fields
// between commas in destinazioniSalvate.
QList<DestinazioneMerce> treDestinazioni(const QString &seconda)
{
    return {{0, QStringLiteral("Magazzino"), QStringLiteral("Via Uno 1"), QStringLiteral("Asti"), QStringLiteral("AT"), QStringLiteral("14100")},
            {0, seconda, QStringLiteral("Via Due 2"), QStringLiteral("Alba"), QStringLiteral("CN"), QString()},
            {0, QStringLiteral("Cantiere"), QStringLiteral("Via Tre 3"), QStringLiteral("Bra"), QString(), QString()}};
}

// Every destination row in id order, as "IDCliente,Destinazione,Indirizzo,Citta,Provincia,Cap"
// joined by ';'. One string comparison then checks the customer link, every column and the
// insertion order.
QString destinazioniSalvate(const DatabaseDiProva &database)
{
    return database.valore(QStringLiteral(
        "SELECT group_concat(riga, ';') FROM (SELECT IDCliente || ',' || Destinazione || ',' || Indirizzo || ',' || Citta || ',' || "
        "Provincia || ',' || Cap AS riga FROM DestinazioneMerceClienti ORDER BY IDDestinazione)"));
}

} // namespace

class tst_modDestinazioniMerce : public QObject
{
    Q_OBJECT

private slots:
    void init() { azzeraImpostazioni(); }
    void cleanup() { modMain::ChiudiConnessione(); }

    void clienteEDestinazioniInsieme()
    {
        DatabaseDiProva database(DestinazioneRifiutata);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        clsCliente cliente;
        cliente.Cliente = QStringLiteral("Nuovo");
        cliente.Tipo = QStringLiteral("C");
        // A return of 0 is success, and the customer gets the id it was given. The id must be
        // above 1 because customer 1 is seeded.
        QCOMPARE(modDestinazioniMerce::RegistraClienteConDestinazioni(cliente, treDestinazioni(QStringLiteral("Negozio"))), 0);
        QVERIFY(cliente.IDCliente > 1);
        const QString id = QString::number(cliente.IDCliente);
        // All three rows carry the new customer's id and keep the list's order.
        QCOMPARE(destinazioniSalvate(database), QStringLiteral("%1,Magazzino,Via Uno 1,Asti,AT,14100;%1,Negozio,Via Due 2,Alba,CN,;"
                                                               "%1,Cantiere,Via Tre 3,Bra,,").arg(id));
        QCOMPARE(modDestinazioniMerce::CaricaElencoDestinazioni(cliente.IDCliente).size(), 3);
        // A successful registration shows no message at all.
        QVERIFY(dialoghi.messaggi.isEmpty());
    }

    void destinazioneRifiutataNonLasciaNulla()
    {
        DatabaseDiProva database(DestinazioneRifiutata);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        clsCliente cliente;
        cliente.Cliente = QStringLiteral("Nuovo");
        cliente.IDCliente = 0;
        // The trigger rejects the second destination after the customer and the first destination
        // have gone in. The nonzero return, the id left at 0, only the seeded customer and no
        // destinations together show that the whole write was undone.
        QVERIFY(modDestinazioniMerce::RegistraClienteConDestinazioni(cliente, treDestinazioni(QStringLiteral("ROTTA"))) != 0);
        QCOMPARE(cliente.IDCliente, 0);
        QCOMPARE(database.valore(QStringLiteral("SELECT COUNT(*) FROM Clienti")), QStringLiteral("1"));
        QCOMPARE(database.valore(QStringLiteral("SELECT COUNT(*) FROM DestinazioneMerceClienti")), QStringLiteral("0"));
        // Exactly one critical message is shown; its text carries the database's own error and
        // ends with the module and routine names.
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Critica);
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Errore - Quorvel"));
        QVERIFY(dialoghi.messaggi[0].testo.contains(QStringLiteral("destinazione rifiutata")));
        QVERIFY(dialoghi.messaggi[0].testo.endsWith(QStringLiteral("Modulo: modDestinazioniMerce\nRoutine: RegistraClienteConDestinazioni")));

        // The connection is usable again: the same customer goes in once its destination is fixed.
        QCOMPARE(modDestinazioniMerce::RegistraClienteConDestinazioni(cliente, treDestinazioni(QStringLiteral("Negozio"))), 0);
        QCOMPARE(database.valore(QStringLiteral("SELECT COUNT(*) FROM DestinazioneMerceClienti")), QStringLiteral("3"));
    }

    void clienteRifiutatoSenzaDestinazioni()
    {
        DatabaseDiProva database(DestinazioneRifiutata);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        clsCliente cliente;
        cliente.Cliente = QStringLiteral("esistente");
        // The lowercase form of the seeded customer's name makes the call return 3022 before any
        // destination is written. The single message, titled "Cliente", comes from the record
        // class, and the module adds none of its own.
        QCOMPARE(modDestinazioniMerce::RegistraClienteConDestinazioni(cliente, treDestinazioni(QStringLiteral("Negozio"))), 3022);
        QCOMPARE(database.valore(QStringLiteral("SELECT COUNT(*) FROM DestinazioneMerceClienti")), QStringLiteral("0"));
        QCOMPARE(dialoghi.messaggi.size(), 1); // only the record class's own message
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Cliente"));
    }

    void inserisciEdElimina()
    {
        DatabaseDiProva database(DestinazioneRifiutata);
        database.apriComeConnessioneProgramma();
        // treDestinazioni({}) leaves the second name empty, but only entries 0 and 2 are used
        // here. The returned copies carry the ids the database gave them, in increasing order.
        const DestinazioneMerce prima = modDestinazioniMerce::InserisciDestinazione(1, treDestinazioni({})[0]);
        const DestinazioneMerce seconda = modDestinazioniMerce::InserisciDestinazione(1, treDestinazioni({})[2]);
        QVERIFY(prima.IDDestinazione > 0 && seconda.IDDestinazione > prima.IDDestinazione);
        modDestinazioniMerce::EliminaDestinazione(prima.IDDestinazione);
        // After the first is deleted, loading returns exactly the second, compared field by field
        // with the copy InserisciDestinazione returned.
        QCOMPARE(modDestinazioniMerce::CaricaElencoDestinazioni(1), QList<DestinazioneMerce>{seconda});
        // Unlike RegistraClienteConDestinazioni, which returns a code and shows a message,
        // InserisciDestinazione lets the trigger's failure out as an Errore exception.
        QVERIFY_THROWS_EXCEPTION(Errore, modDestinazioniMerce::InserisciDestinazione(1, treDestinazioni(QStringLiteral("ROTTA"))[1]));
    }
};

QV_REGISTER_TEST(tst_modDestinazioniMerce);
#include "tst_modDestinazioniMerce.moc"
