/*
 * Checks what opening the database through modMain does besides connecting. The VersioneDB row is
 * read and may be rewritten, and an empty VersioneDB stops the opening with Errore. A one-time fix
 * then sets each invoice's TotaleDocumento to ImportoTotaleIva plus TotaleIvaEsclusa. The fix is
 * marked done by saving "OK" under the EuroFix setting, and it is skipped while that mark holds.
 * When the fix fails, an error dialog is shown, the opening still goes on, and the fix is tried
 * again at the next opening.
 */
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/TestRegistry.h"

#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"

#include <QDate>
#include <QTest>

using namespace testsupport;

class tst_Connessione : public QObject
{
    Q_OBJECT

    static QString euroFix() { return impostazioni::leggi(impostazioni::Impostazioni, QStringLiteral("EuroFix"), QStringLiteral("<absent>")); }

private slots:
    // Settings are cleared before each test, so an EuroFix mark saved by an earlier test cannot
    // keep the fix from running.
    void init() { azzeraImpostazioni(); }
    // Closing after each test lets the next ApriConnessione start with no connection open, even
    // when a check stopped the test midway.
    void cleanup() { modMain::ChiudiConnessione(); }

    // After opening, a stored 2 or 0 becomes 0 with today's ISO date, while 3 and NULL keep both
    // their version and their date.
    void controlloVersione_data()
    {
        QTest::addColumn<QString>("versione");
        QTest::addColumn<QString>("attesa");
        QTest::addColumn<QString>("dataAttesa");
        QTest::newRow("3 untouched") << "3" << "3" << "2026-01-01";
        QTest::newRow("2 becomes 0 today") << "2" << "0" << QDate::currentDate().toString(Qt::ISODate);
        QTest::newRow("0 rewritten again") << "0" << "0" << QDate::currentDate().toString(Qt::ISODate);
        // "<null>" is what valore returns for a NULL column, as this row expects.
        QTest::newRow("null counts as 3") << "NULL" << "<null>" << "2026-01-01";
    }
    void controlloVersione()
    {
        QFETCH(QString, versione);
        QFETCH(QString, attesa);
        QFETCH(QString, dataAttesa);
        DatabaseDiProva database(QStringLiteral("UPDATE VersioneDB SET Versione = %1, DataAggiornamento = '2026-01-01';").arg(versione));
        modMain::ApriConnessione(database.percorso());
        QCOMPARE(database.valore(QStringLiteral("SELECT Versione FROM VersioneDB")), attesa);
        QCOMPARE(database.valore(QStringLiteral("SELECT DataAggiornamento FROM VersioneDB")), dataAttesa);
        // Rewriting the version must update the single row and never add another.
        QCOMPARE(database.valore(QStringLiteral("SELECT count(*) FROM VersioneDB")), QStringLiteral("1"));
    }

    void versioneMancanteImpedisceLApertura()
    {
        DatabaseDiProva database(QStringLiteral("DELETE FROM VersioneDB;"));
        // The failed opening must leave no connection behind.
        QVERIFY_THROWS_EXCEPTION(Errore, modMain::ApriConnessione(database.percorso()));
        QVERIFY(!modMain::ConnessioneAperta());
    }

    void correzioneTotaliUnaVolta()
    {
        DialoghiScriptati dialoghi;
        // The expected totals are 220000 + 1000000 = 1220000, then NULL + 500000 = 500000, then
        // 40000 + NULL = 40000, which replaces the stored 7.
        DatabaseDiProva database(QStringLiteral(
            "INSERT INTO Clienti (IDCliente, Cliente) VALUES (1, 'Cliente');"
            "INSERT INTO Fatture (IDFattura, IDCliente, ImportoTotaleIva, TotaleIvaEsclusa, TotaleDocumento) VALUES"
            " (1, 1, 220000, 1000000, 0), (2, 1, NULL, 500000, 0), (3, 1, 40000, NULL, 7);"));
        modMain::ApriConnessione(database.percorso());
        QCOMPARE(euroFix(), QStringLiteral("OK"));
        QCOMPARE(database.valore(QStringLiteral("SELECT group_concat(TotaleDocumento, ' ') FROM (SELECT TotaleDocumento FROM Fatture ORDER BY IDFattura)")),
                 QStringLiteral("1220000 500000 40000")); // a missing part counts as 0
        QVERIFY(dialoghi.messaggi.isEmpty());

        // with "OK" saved it does not run again, whatever database is opened
        modMain::ChiudiConnessione();
        // The change goes through a separate connection, not through modMain, so a rerun of the
        // fix at the next opening would overwrite these totals and show in the sum.
        database.apriSeparata()->esegui(QStringLiteral("UPDATE Fatture SET TotaleDocumento = 1"));
        modMain::ApriConnessione(database.percorso());
        QCOMPARE(database.valore(QStringLiteral("SELECT sum(TotaleDocumento) FROM Fatture")), QStringLiteral("3"));

        // a blank setting counts as empty
        modMain::ChiudiConnessione();
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("EuroFix"), QStringLiteral("  "));
        modMain::ApriConnessione(database.percorso());
        // The fix ran again, giving 1220000 + 500000 + 40000 = 1760000.
        QCOMPARE(database.valore(QStringLiteral("SELECT sum(TotaleDocumento) FROM Fatture")), QStringLiteral("1760000"));
    }

    void correzioneFallitaMostraErroreERiprova()
    {
        DialoghiScriptati dialoghi;
        // Fatture without one of the three columns: the fix cannot run
        DatabaseDiProva database(QStringLiteral(
            "PRAGMA foreign_keys = OFF; DROP TABLE Fatture;"
            "CREATE TABLE Fatture (IDFattura INTEGER PRIMARY KEY, ImportoTotaleIva INTEGER, TotaleDocumento INTEGER);"));
        // Without TotaleIvaEsclusa the fix fails: the message names that column, the module and
        // the routine, and no EuroFix mark is saved.
        modMain::ApriConnessione(database.percorso());
        QVERIFY(modMain::ConnessioneAperta()); // the opening goes on
        QCOMPARE(dialoghi.messaggi.size(), 1);
        const ui::Messaggio &m = dialoghi.messaggi.first();
        QCOMPARE(m.titolo, QStringLiteral("Errore - Quorvel"));
        QCOMPARE(m.icona, ui::Icona::Critica);
        QVERIFY2(m.testo.startsWith(QStringLiteral("Si e' verificato il seguente errore: \n1 - Impossibile trovare il campo "
                                                   "'TotaleIvaEsclusa' nel database")),
                 qPrintable(m.testo));
        QVERIFY(m.testo.endsWith(QStringLiteral("\nModulo: modMain\nRoutine: FirForOneEuro")));
        QCOMPARE(euroFix(), QStringLiteral("<absent>"));

        modMain::ChiudiConnessione();
        modMain::ApriConnessione(database.percorso());
        QCOMPARE(dialoghi.messaggi.size(), 2); // tried again at the next opening
    }

    void chiusaPoiRiaperta()
    {
        DatabaseDiProva database;
        modMain::ApriConnessione(database.percorso());
        modMain::ChiudiConnessione();
        // Once closed, asking for the connection throws instead of returning one.
        QVERIFY_THROWS_EXCEPTION(Errore, modMain::ConnessioneDB());
        modMain::ApriConnessione(database.percorso());
        QVERIFY(modMain::ConnessioneAperta());
    }
};

QV_REGISTER_TEST(tst_Connessione);
#include "tst_Connessione.moc"
