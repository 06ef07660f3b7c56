/*
 * Exercises the clsComuni record methods (RegistraComune, RichiamaComune, ModificaComune) against
 * a small test database, checking return codes, the stored rows and the messages captured by
 * DialoghiScriptati. Each test opens a DatabaseDiProva as the program connection before pointing
 * the object at modMain::ConnessioneDB(), so the object works on the seeded tables. init and
 * cleanup bracket every test with reset settings and a closed connection. Refusals are expected as
 * informational messages, while failures inside ModificaComune and RichiamaComune are expected as
 * critical messages naming the module and routine.
 */
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/TestRegistry.h"

#include "core/data/modMain.h"
#include "customers/data/clsComuni.h"

#include <QTest>

using namespace testsupport;

namespace {
// Two seeded rows, ids 1 and 2: 'Santena' is the name the duplicate cases clash with, and row 2
// has a NULL Cap for the recall check.
const QString TabellaComuni = QStringLiteral(
    "INSERT INTO Comuni (IDCodiceComune, Comune, Provincia, Cap) VALUES (1, 'Santena', 'TO', '10026'), (2, 'SAN DONATO', 'MI', NULL);");
}

class tst_clsComuni : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts from reset settings and ends with the program connection closed, so the
    // next test's database opens on a fresh connection.
    void init() { azzeraImpostazioni(); }
    void cleanup() { modMain::ChiudiConnessione(); }

    void registraERichiamaSenzaCambiareMaiuscole()
    {
        DatabaseDiProva database(TabellaComuni);
        // The database must be open as the program connection before setDataBase takes the address
        // of modMain::ConnessioneDB().
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        clsComuni nuovo;
        // Leading space and lower case must come back unchanged from recall, so registration
        // stores the text as given.
        nuovo.Comune = QStringLiteral(" sant'angelo lodigiano");
        nuovo.Provincia = QStringLiteral("lo");
        nuovo.Cap = QStringLiteral("26866");
        nuovo.setDataBase(&modMain::ConnessioneDB());
        QCOMPARE(nuovo.RegistraComune(), 0);
        // Both seeded ids are taken, so a freshly assigned id must be above 2.
        QVERIFY(nuovo.IDCodiceComune > 2);

        clsComuni letto;
        letto.setDataBase(&modMain::ConnessioneDB());
        QCOMPARE(letto.RichiamaComune(nuovo.IDCodiceComune), 0);
        QCOMPARE(letto.IDCodiceComune, nuovo.IDCodiceComune);
        QCOMPARE(letto.Comune, QStringLiteral(" sant'angelo lodigiano"));
        QCOMPARE(letto.Provincia, QStringLiteral("lo"));
        QCOMPARE(letto.Cap, QStringLiteral("26866"));

        // A NULL postcode leaves the member as it was.
        clsComuni senzaCap;
        senzaCap.Cap = QStringLiteral("prima");
        senzaCap.setDataBase(&modMain::ConnessioneDB());
        QCOMPARE(senzaCap.RichiamaComune(2), 0);
        QCOMPARE(senzaCap.Comune, QStringLiteral("SAN DONATO"));
        QCOMPARE(senzaCap.Cap, QStringLiteral("prima"));
        // Neither registering nor recalling shows any message.
        QVERIFY(dialoghi.messaggi.isEmpty());
    }

    // The first row shows that the duplicate check ignores case and province: 'SANTENA' in CN
    // clashes with 'Santena' in TO. The two refusals carry different titles, 'Comune' and
    // 'Comuni'.
    void registraRifiutato_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("errore");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QString>("titolo");
        QTest::newRow("same name, other case and province")
            << "SANTENA" << 3022 << "Impossibile registrare il comune in quanto è gia presente un comune con la stessa denominazione"
            << "Comune";
        QTest::newRow("empty name") << "" << 3315 << "Inserire almeno la denominazione del comune!" << "Comuni";
    }
    void registraRifiutato()
    {
        QFETCH(QString, nome);
        QFETCH(int, errore);
        QFETCH(QString, messaggio);
        QFETCH(QString, titolo);
        DatabaseDiProva database(TabellaComuni);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        clsComuni nuovo;
        nuovo.Comune = nome;
        nuovo.Provincia = QStringLiteral("CN");
        nuovo.setDataBase(&modMain::ConnessioneDB());
        QCOMPARE(nuovo.RegistraComune(), errore);
        // A refused registration inserts nothing, so the seeded count of 2 stays.
        QCOMPARE(database.valore(QStringLiteral("SELECT COUNT(*) FROM Comuni")), QStringLiteral("2"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, messaggio);
        QCOMPARE(dialoghi.messaggi[0].titolo, titolo);
        // Refusals use the information icon, unlike the critical one that ModificaComune failures
        // use.
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
    }

    void modifica_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("identificativo");
        QTest::addColumn<int>("errore");
        QTest::addColumn<QString>("nomiDopo");
        // Each row renames id 1 (or the missing id 99) and lists the names expected afterwards.
        // Taking row 2's name in lower case is refused like a duplicate, and every failure leaves
        // both names untouched.
        QTest::newRow("rename") << "Santena Nuova" << 1 << 0 << "Santena Nuova|SAN DONATO";
        QTest::newRow("name of the other row") << "san donato" << 1 << 3022 << "Santena|SAN DONATO";
        QTest::newRow("empty name") << "" << 1 << 3315 << "Santena|SAN DONATO";
        QTest::newRow("no such row") << "X" << 99 << 3021 << "Santena|SAN DONATO";
    }
    void modifica()
    {
        QFETCH(QString, nome);
        QFETCH(int, identificativo);
        QFETCH(int, errore);
        QFETCH(QString, nomiDopo);
        DatabaseDiProva database(TabellaComuni);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        clsComuni comune;
        comune.Comune = nome;
        comune.Provincia = QStringLiteral("TO");
        comune.Cap = QStringLiteral("10099");
        comune.setDataBase(&modMain::ConnessioneDB());
        QCOMPARE(comune.ModificaComune(identificativo), errore);
        // Joins the names in id order, so an unchanged table reads 'Santena|SAN DONATO'.
        QCOMPARE(database.valore(QStringLiteral("SELECT group_concat(Comune, '|') FROM (SELECT Comune FROM Comuni ORDER BY IDCodiceComune)")),
                 nomiDopo);
        if (errore == 0) {
            QVERIFY(dialoghi.messaggi.isEmpty());
            // A successful change writes the postcode together with the name.
            QCOMPARE(database.valore(QStringLiteral("SELECT Cap FROM Comuni WHERE IDCodiceComune = 1")), QStringLiteral("10099"));
        } else {
            QCOMPARE(dialoghi.messaggi.size(), 1);
            QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Critica);
            // The message starts with the returned code and a dash and ends with the module and
            // routine names, so only its ends are compared.
            QVERIFY(dialoghi.messaggi[0].testo.startsWith(QStringLiteral("Si e' verificato il seguente errore: \n%1-").arg(errore)));
            QVERIFY(dialoghi.messaggi[0].testo.endsWith(QStringLiteral("\nNel modulo: clsComuni\nNella routine: ModificaComune")));
        }
    }

    void richiamaInesistente()
    {
        DatabaseDiProva database(TabellaComuni);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        clsComuni comune;
        comune.Comune = QStringLiteral("prima");
        comune.setDataBase(&modMain::ConnessioneDB());
        // Id 404 does not exist: the call returns non-zero, leaves the preset Comune as it was and
        // reports one message naming RichiamaComune.
        QVERIFY(comune.RichiamaComune(404) != 0);
        QCOMPARE(comune.Comune, QStringLiteral("prima"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QVERIFY(dialoghi.messaggi[0].testo.endsWith(QStringLiteral("\nNel modulo: clsComuni\nNella routine: RichiamaComune")));
    }
};

QV_REGISTER_TEST(tst_clsComuni);
#include "tst_clsComuni.moc"
