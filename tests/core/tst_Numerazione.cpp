/*
 * Checks how the next document and movement numbers are worked out from the program's database
 * connection. Each case builds a throwaway database, opens it as the program's connection and sets
 * the reference year in the shared context before calling modMain. init resets the settings before
 * every case, so nothing from an earlier case carries over. The cases cover separate registers,
 * gaps, other years, the top of the integer range and table names that are not accepted.
 */
#include "support/DatabaseDiProva.h"
#include "support/TestRegistry.h"

#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/db/DbError.h"

#include <QTest>
#include <functional>

using namespace testsupport;

class tst_Numerazione : public QObject
{
    Q_OBJECT

private slots:
    void init() { azzeraImpostazioni(); }

    void prossimoNumero_data()
    {
        // Rows are separated by semicolons, and each row holds four space-separated fields in the
        // order given here; prossimoNumero turns each row into one INSERT.
        QTest::addColumn<QString>("righe"); // (table, number, year, register)
        QTest::addColumn<QString>("tabella");
        QTest::addColumn<int>("registro");
        QTest::addColumn<int>("atteso");
        // Register 2 is numbered apart from register 1, so it starts at 1 even though register 1
        // already reaches 2.
        QTest::newRow("empty register 2, register 1 used") << "Fatture 1 2005 1;Fatture 2 2005 1" << "Fatture" << 2 << 1;
        QTest::newRow("invoice kinds share one sequence") << "Fatture 1 2005 1;Fatture 2 2005 1;Fatture 3 2005 1" << "Fatture" << 1 << 4;
        // The result is the highest number plus one: with 1, 2 and 5 it is 6, and the gaps at 3
        // and 4 stay empty.
        QTest::newRow("gaps are not filled") << "Bolle 1 2005 1;Bolle 2 2005 1;Bolle 5 2005 1" << "Bolle" << 1 << 6;
        QTest::newRow("maximum 0 gives 1") << "Proforma 0 2005 1" << "Proforma" << 1 << 1;
        // Only rows of the reference year 2005 count, so the 7 from 2004 is ignored and 2 + 1 = 3.
        QTest::newRow("other years ignored") << "Fatture 7 2004 1;Fatture 2 2005 1" << "Fatture" << 1 << 3;
        QTest::newRow("tables apart") << "Bolle 9 2005 1" << "Fatture" << 1 << 1;
    }
    void prossimoNumero()
    {
        QFETCH(QString, righe);
        QFETCH(QString, tabella);
        QFETCH(int, registro);
        QFETCH(int, atteso);
        // Every inserted document points at IDCliente 1, so that customer is created first.
        QString sql = QStringLiteral("INSERT INTO Clienti (IDCliente, Cliente) VALUES (1, 'Cliente');");
        for (const QString &riga : righe.split(QLatin1Char(';'))) {
            const QStringList campi = riga.split(QLatin1Char(' '));
            // For example, "Fatture 2 2005 1" becomes INSERT INTO Fatture with number 2, year
            // 2005, register 1 and customer 1.
            sql += QStringLiteral("INSERT INTO %1 (NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente) VALUES (%2, %3, %4, 1);")
                       .arg(campi[0], campi[1], campi[2], campi[3]);
        }
        DatabaseDiProva database(sql);
        database.apriComeConnessioneProgramma();
        // Both numbering functions read the year from the shared context, so it has to be set
        // before they are called.
        contesto().annoRiferimento = QStringLiteral("2005");
        QCOMPARE(modMain::ProssimoNumeroDocumento(tabella, registro), atteso);
    }

    void movimentiEAnnoZero()
    {
        // Movements have no register. The rows hold number 4 in year 2005 and number 1 in year 0.
        DatabaseDiProva database(QStringLiteral(
            "INSERT INTO Clienti (IDCliente, Cliente) VALUES (1, 'Fornitore');"
            "INSERT INTO MovimentiMagazzino (NumeroDocumento, AnnoDocumento, IDFornitore) VALUES (4, 2005, 1), (1, 0, 1);"));
        database.apriComeConnessioneProgramma();
        contesto().annoRiferimento = QStringLiteral("2005");
        QCOMPARE(modMain::ProssimoNumeroMovimento(QStringLiteral("MovimentiMagazzino")), 5);
        // With year 0, only the year-0 row counts, which gives 1 + 1 = 2. Fatture has no rows at
        // all, so it gives 1.
        contesto().annoRiferimento = QStringLiteral("0"); // before any year is opened
        QCOMPARE(modMain::ProssimoNumeroMovimento(QStringLiteral("MovimentiMagazzino")), 2);
        QCOMPARE(modMain::ProssimoNumeroDocumento(QStringLiteral("Fatture"), 1), 1);
    }

    // The highest number is given once; after it the sequence is refused, never wrapped to a
    // negative number.
    void limiteDeiNumeri()
    {
        // Register 1 stops one below INT_MAX, so it may still hand out 2147483647. Register 2 and
        // the movements are already at INT_MAX.
        DatabaseDiProva database(QStringLiteral(
            "INSERT INTO Clienti (IDCliente, Cliente) VALUES (1, 'Cliente');"
            "INSERT INTO Fatture (NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente) VALUES "
            "(2147483646, 2005, 1, 1), (2147483647, 2005, 2, 1);"
            "INSERT INTO MovimentiMagazzino (NumeroDocumento, AnnoDocumento, IDFornitore) VALUES (2147483647, 2005, 1);"));
        database.apriComeConnessioneProgramma();
        contesto().annoRiferimento = QStringLiteral("2005");
        QCOMPARE(modMain::ProssimoNumeroDocumento(QStringLiteral("Fatture"), 1), 2147483647);
        // Runs one numbering call and requires it to throw Errore 6 with the limit in its text. If
        // the call returns normally, QFAIL ends the case.
        const auto rifiutato = [](const std::function<void()> &numera) {
            try {
                numera();
                QFAIL("numbered past the last number");
            } catch (const Errore &errore) {
                QCOMPARE(errore.numero(), 6);
                QVERIFY2(errore.descrizione().contains(QStringLiteral("2147483647")), qPrintable(errore.descrizione()));
            }
        };
        rifiutato([] { modMain::ProssimoNumeroDocumento(QStringLiteral("Fatture"), 2); });
        rifiutato([] { modMain::ProssimoNumeroMovimento(QStringLiteral("MovimentiMagazzino")); });
    }

    void tabelleFuoriElencoRifiutate()
    {
        DatabaseDiProva database;
        database.apriComeConnessioneProgramma();
        // A name that carries a second statement is rejected with DbError instead of being run.
        QVERIFY_THROWS_EXCEPTION(db::DbError, modMain::ProssimoNumeroDocumento(QStringLiteral("Clienti; DROP TABLE Fatture"), 1));
        // Fatture is a document table, and the movement numbering does not accept it.
        QVERIFY_THROWS_EXCEPTION(db::DbError, modMain::ProssimoNumeroMovimento(QStringLiteral("Fatture")));
        // Fatture still exists, so the DROP inside the name never reached the database.
        QCOMPARE(database.valore(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'Fatture'")), QStringLiteral("1"));
    }
};

QV_REGISTER_TEST(tst_Numerazione);
#include "tst_Numerazione.moc"
