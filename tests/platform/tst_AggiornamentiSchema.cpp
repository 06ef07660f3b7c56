/*
 * Checks the schema upgrade steps against the SQL files under db/aggiornamenti and against real
 * files. Several tests write an old-format file, open it directly or through modMain, and compare
 * snapshots from the helpers before and after. The snapshots cover the normalized schema and every
 * row with its value type. One test confirms that an upgraded old file and a new file end up
 * identical, and others cover reopening, a failing step, a duplicate that blocks the upgrade, a
 * read-only folder and the external sqlcipher shell. init resets the settings before every test
 * function, and cleanup closes the program-wide connection after it.
 */
#include "support/DatabaseDiProva.h"
#include "support/FileVecchio.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "support/UtenteComune.h"

#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/db/AggiornamentiSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

using namespace testsupport;

namespace {

// Rows in every kind of table the first step rebuilds: accented unique names, children that a
// cascade would take, autonumbers whose last numbers were deleted.
const QString Righe = QStringLiteral(
    "INSERT INTO Comuni (IDCodiceComune, Comune, Provincia, Cap) VALUES (1, 'Èrba', 'CO', '22036'),"
    " (2, 'Forlì', 'FC', '47121'), (3, 'ancona', 'AN', '60121'), (4, 'Cantù', 'CO', '22063'),"
    " (5, 'Paternò', 'CT', '95047'), (6, 'Zola Predosa', 'BO', '40069'), (7, 'Sant''Agata', 'FC', NULL);"
    "DELETE FROM Comuni WHERE IDCodiceComune = 7;"
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo, Citta) VALUES (1, 'ÀNCORA SRL', 'C', 'Forlì'),"
    " (2, 'Società Benefica', 'C', NULL), (3, 'PIRRÒ', 'F', 'Cantù'), (4, 'D''ANGELO', 'C', ''), (5, 'TEMP', 'C', NULL);"
    "DELETE FROM Clienti WHERE IDCliente = 5;"
    "INSERT INTO Clienti (IDCliente, IDpagamento) VALUES (-1, -1);"
    "INSERT INTO DestinazioneMerceClienti (IDCliente, Destinazione) VALUES (1, 'Magazzino Nord');"
    "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, IDCodiceIva, Giacenza, CostoMedio) VALUES"
    " (1, 'VITE-È', 'Vite è lunga', 1, 12.5, 1234), (2, 'dado', 'Dado', 2, 0, 0);"
    "INSERT INTO ListiniPrezzi (IDArticolo, IDListino, Prezzo) VALUES (1, 1, 10000), (1, 2, 9000), (2, 1, 500);"
    "INSERT INTO Fatture (IDFattura, NumeroDocumento, AnnoDocumento, IDCliente, NumeroRegistro, TipoDocumento) VALUES"
    " (1, 1, 2025, 1, 1, 1), (2, 2, 2025, 1, 1, 2);"
    "DELETE FROM Fatture WHERE IDFattura = 2;"
    "INSERT INTO Fatture_Dettagli (IDFattura, IDArticolo, CodiceArticolo, Descrizione, IDCodiceIva, TotaleRiga) VALUES"
    " (1, 1, 'VITE-È', 'Vite è lunga', 1, 100000);"
    "INSERT INTO Scadenzario (IDDocumento, IDRegistro, Scadenza, avere) VALUES (1, 1, '2025-02-28', 122000);"
    "INSERT INTO Bolle (IDBolla, NumeroDocumento, AnnoDocumento, IDCliente, EmessaFattura) VALUES (1, 1, 2025, 1, 'S');"
    "INSERT INTO Bolle_Dettagli (IDBolla, CodiceArticolo, IDCodiceIva) VALUES (1, 'dado', 2);"
    "INSERT INTO Fatture_RiferimentoBolle (IDFattura, DataBolla, IDBolla, NumeroBolla) VALUES (1, '2025-01-10', 1, 1);"
    "INSERT INTO Proforma (IDFattura, NumeroDocumento, AnnoDocumento, IDCliente) VALUES (1, 1, 2025, 2);"
    "INSERT INTO Proforma_Dettagli (IDFattura, CodiceArticolo, Descrizione) VALUES (1, '***', 'Nota però');"
    "INSERT INTO MovimentiMagazzino (IDMovimenti, NumeroDocumento, AnnoDocumento, IDFornitore) VALUES (1, 7, 2025, 3);"
    "INSERT INTO MovimentiMagazzino_Dettagli (IDMovimenti, IDArticolo, CodiceArticolo, Aggiornato) VALUES (1, 2, 'dado', 'S');"
    "INSERT INTO BancheDitta (Banca, Fido) VALUES ('Banca Popolare', 1000000);"
    "INSERT INTO Archivi (AnnoArchivio) VALUES (2025);");

// The key each direct opening passes; it comes from the settings that init resets before every
// test.
QString chiave() { return impostazioni::chiaveDatabase(); }

// Names come sorted, so contenuto walks the tables in a fixed order. type = 'table' also lists
// sqlite_sequence, so the autonumber counters are part of every content comparison.
QStringList tabelle(db::Connection &c)
{
    QStringList nomi;
    auto q = c.prepara(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (q.next())
        nomi << q.testo(0);
    return nomi;
}

// "1, 2, ..., n" over the table's columns: one order for any table, with or without a rowid.
QString tutteLeColonne(db::Connection &c, const QString &tabella)
{
    // LIMIT 0 reads no rows but still reports the column count; a table with three columns gives
    // "1, 2, 3".
    auto q = c.prepara(QStringLiteral("SELECT * FROM \"%1\" LIMIT 0").arg(tabella));
    QStringList numeri;
    for (int i = 1; i <= q.numeroColonne(); ++i)
        numeri << QString::number(i);
    return numeri.join(QStringLiteral(", "));
}

// Every row of every table, with the type of each value.
QMap<QString, QStringList> contenuto(db::Connection &c)
{
    QMap<QString, QStringList> righe;
    for (const QString &tabella : tabelle(c)) {
        // Rows are sorted on every column by position rather than by rowid or storage order, which
        // a rebuild such as WITHOUT ROWID changes. Equal data therefore compares equal however the
        // table is stored.
        auto q = c.prepara(QStringLiteral("SELECT * FROM \"%1\" ORDER BY %2").arg(tabella, tutteLeColonne(c, tabella)));
        while (q.next()) {
            QStringList valori;
            for (int i = 0; i < q.numeroColonne(); ++i) {
                const QVariant v = q.valore(i);
                // Each value is prefixed with its type name, so a value that changed storage type
                // between two files differs even when its text is the same. An invalid QVariant is
                // written as NULL.
                valori << (v.isValid() ? QStringLiteral("%1:%2").arg(QString::fromLatin1(v.typeName()), v.toString()) : QStringLiteral("NULL"));
            }
            righe[tabella] << valori.join(QLatin1Char('|'));
        }
    }
    return righe;
}

// A schema statement without comments, spacing and identifier quotes, which say nothing of its meaning.
QString normalizzato(const QString &sql)
{
    QString testo;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        // Everything up to the closing quote is copied unchanged, so spacing, double quotes and
        // "--" inside a literal survive.
        if (c == QLatin1Char('\'')) { // a literal, as it is
            const int fine = sql.indexOf(QLatin1Char('\''), i + 1);
            testo += sql.mid(i, fine - i + 1);
            i = fine;
        } else if (c == QLatin1Char('-') && sql.mid(i, 2) == QLatin1String("--")) {
            // Skips to just before the newline, so the loop's increment lands on the newline and
            // keeps it as whitespace. With no newline, indexOf gives -1, i becomes -2, and the
            // comment runs to the end of the text.
            i = sql.indexOf(QLatin1Char('\n'), i) - 1;
            if (i < 0)
                break;
        } else if (c != QLatin1Char('"')) {
            // Double quotes are dropped, so "Comuni" and Comuni normalize to the same text.
            testo += c;
        }
    }
    testo.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    // Spaces around parentheses and commas are removed. For example, "CREATE TABLE Buono (Id
    // INTEGER)" becomes "CREATE TABLE Buono(Id INTEGER)", the form expected in
    // passoFallitoTornaIndietro.
    testo.replace(QRegularExpression(QStringLiteral(" ?([(),]) ?")), QStringLiteral("\\1"));
    return testo.trimmed();
}

QStringList schema(db::Connection &c)
{
    QStringList voci;
    // Internal objects such as sqlite_sequence and automatic indexes are left out. Each entry
    // reads "type|name|tbl_name|normalized sql", ordered by type and then name.
    auto q = c.prepara(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master "
                                      "WHERE substr(name, 1, 7) <> 'sqlite_' ORDER BY type, name"));
    while (q.next())
        voci << QStringList{q.testo(0), q.testo(1), q.testo(2), normalizzato(q.testo(3))}.join(QLatin1Char('|'));
    return voci;
}

// Returns the first column of the first row, or -1 when the query gives no row, so "no result"
// stays distinct from a count of 0.
qint64 numero(db::Connection &c, const QString &sql)
{
    auto q = c.prepara(sql);
    return q.next() ? q.intero(0) : -1;
}

} // namespace

// Each test uses files in m_cartella. Every path is opened either directly through db::Connection
// or through modMain's single program-wide connection, never both at once.
class tst_AggiornamentiSchema : public QObject
{
    Q_OBJECT

    QTemporaryDir m_cartella;
    // Paths fall inside a temporary directory that exists for the lifetime of the test object.
    QString file(const QString &nome) const { return m_cartella.filePath(nome); }

private slots:
    void init() { azzeraImpostazioni(); }
    // Closes the modMain connection even when a test failed midway, so the next test never finds a
    // file still open.
    void cleanup() { modMain::ChiudiConnessione(); }

    // The program's step list must match the .sql files one for one: same count, same name in name
    // order, numbered 1..N, and the same text.
    void passiDelProgrammaComeNeiSorgenti()
    {
        const QList<db::Aggiornamento> passi = db::aggiornamentiDelProgramma();
        const QDir cartella(sourceDir() + QStringLiteral("/db/aggiornamenti"));
        // Sorting by name sets the expected step order, so the file names decide which step comes
        // first.
        const QStringList nomi = cartella.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
        QVERIFY(!nomi.isEmpty());
        QCOMPARE(passi.size(), nomi.size());
        for (int i = 0; i < passi.size(); ++i) {
            QCOMPARE(passi[i].nome, nomi[i]);
            QCOMPARE(passi[i].numero, i + 1); // numbered 1..N without gaps
            QCOMPARE(passi[i].sql, leggiSorgente(QStringLiteral("db/aggiornamenti/") + nomi[i]));
        }
        // The schema of new files already has every step.
        DatabaseDiProva nuovo;
        // A file created from scratch must already report the last step's number as its level.
        QCOMPARE(db::livelloSchema(*nuovo.apriSeparata()), passi.last().numero);
    }

    void fileVecchioAggiornatoAllApertura()
    {
        const QString percorso = file(QStringLiteral("vecchio.mdb"));
        // Writes an old-format file holding Righe. Its level is 0 and its page size is the
        // previous one, as the next checks confirm.
        creaFileVecchio(percorso, Righe);
        QMap<QString, QStringList> prima;
        {
            auto c = db::Connection::apri(percorso, chiave());
            QCOMPARE(db::livelloSchema(*c), 0);
            QCOMPARE(c->dimensionePagina(), db::Connection::DimensionePaginaPrecedente);
            // The snapshot is taken inside its own scope, so this connection is closed before
            // modMain opens the same file and upgrades it.
            prima = contenuto(*c);
        }

        modMain::ApriConnessione(percorso);
        modMain::ChiudiConnessione();

        auto c = db::Connection::apri(percorso, chiave());
        QCOMPARE(db::livelloSchema(*c), db::aggiornamentiDelProgramma().last().numero);
        QCOMPARE(contenuto(*c), prima); // every row of every table, children of cascades included
        // The pattern matches SQLite's built-in collation only. "COLLATE QVNOCASE" does not
        // contain "COLLATE NOCASE", so statements using the program's collation are not counted.
        QCOMPARE(numero(*c, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%COLLATE NOCASE%'")), 0);
        QCOMPARE(problemiIntegrita(*c), QStringList());
        // foreign_key_check returns one row per violation, so no row at all means every child
        // still has its parent.
        QVERIFY(!c->prepara(QStringLiteral("PRAGMA foreign_key_check")).next());
        QCOMPARE(numero(*c, QStringLiteral("PRAGMA foreign_keys")), 1);

        // Autonumbers go on after the last number ever given, not the last one still there.
        c->esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES ('Nuovo')"));
        // Comuni got ids 1..7 and 7 was deleted, so the highest id left is 6. The next id is still
        // 8 because the counter remembers 7.
        QCOMPARE(c->ultimoIdInserito(), 8);
        c->esegui(QStringLiteral("INSERT INTO Clienti (Cliente) VALUES ('Nuovo')"));
        // Clienti got ids 1..5, 5 was deleted and -1 was added. The next id is 6, past the largest
        // id ever given.
        QCOMPARE(c->ultimoIdInserito(), 6);
        // The unique names compare as before, and the trigger and the foreign keys are back.
        try {
            // 'FORLI' matches the existing 'Forlì' once case and accents are ignored, so the
            // unique index must reject it.
            c->esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES ('FORLI')"));
            QFAIL("a name equal but for case and accents must be refused");
        } catch (const db::DbError &errore) {
            QCOMPARE(errore.numero(), int(db::ChiaveDuplicata));
        }
        try {
            // Righe gives VAT code 2 to article 'dado' and to the delivery note line.
            c->esegui(QStringLiteral("DELETE FROM TabellaCodiciIva WHERE IDCodiceIva = 2")); // used by a delivery note line
            QFAIL("a VAT code in use must not be deleted");
        } catch (const db::DbError &errore) {
            QCOMPARE(errore.numero(), int(db::RecordCorrelati));
        }
        c->esegui(QStringLiteral("DELETE FROM Fatture WHERE IDFattura = 1"));
        // Righe put one detail line on invoice 1, and deleting the invoice must remove it.
        QCOMPARE(numero(*c, QStringLiteral("SELECT count(*) FROM Fatture_Dettagli")), 0); // the cascade works again
        // The prices, rebuilt in key order, still go with their article.
        QCOMPARE(numero(*c, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'ListiniPrezzi' "
                                           "AND sql LIKE '%WITHOUT ROWID'")), 1);
        c->esegui(QStringLiteral("DELETE FROM Articoli WHERE IDArticolo = 1"));
        // Of the three price rows, two belong to article 1. Deleting that article leaves only the
        // row for article 2.
        QCOMPARE(numero(*c, QStringLiteral("SELECT count(*) FROM ListiniPrezzi")), 1);
    }

    void riaperturaNonRipeteNulla()
    {
        const QString percorso = file(QStringLiteral("due-volte.mdb"));
        creaFileVecchio(percorso, Righe);
        modMain::ApriConnessione(percorso);
        modMain::ChiudiConnessione();
        qint64 versioneSchema;
        QMap<QString, QStringList> righe;
        {
            auto c = db::Connection::apri(percorso, chiave());
            // schema_version rises with every schema change, so an equal value after another
            // opening shows that no step rewrote anything.
            versioneSchema = numero(*c, QStringLiteral("PRAGMA schema_version"));
            righe = contenuto(*c);
            // applicaAggiornamenti returns how many steps it ran, and none are left for a file
            // already at the last level.
            QCOMPARE(db::applicaAggiornamenti(*c), 0);
        }
        modMain::ApriConnessione(percorso);
        modMain::ChiudiConnessione();
        auto c = db::Connection::apri(percorso, chiave());
        QCOMPARE(numero(*c, QStringLiteral("PRAGMA schema_version")), versioneSchema); // no statement changed the schema
        QCOMPARE(contenuto(*c), righe);
    }

    void fileNuovoEFileAggiornatoUguali()
    {
        const QString vecchio = file(QStringLiteral("da-aggiornare.mdb"));
        creaFileVecchio(vecchio, Righe);
        auto aggiornato = db::Connection::apri(vecchio, chiave());
        // A level-0 file runs every step, so the returned count equals the number of steps.
        QCOMPARE(db::applicaAggiornamenti(*aggiornato), int(db::aggiornamentiDelProgramma().size()));

        // The same rows as the old file, written into a file created with the current schema.
        DatabaseDiProva nuovo(Righe);
        auto c = nuovo.apriSeparata();
        // Compares schemas after normalization, so differences in spacing, comments and quoting
        // are ignored.
        QCOMPARE(schema(*aggiornato), schema(*c));
        QCOMPARE(db::livelloSchema(*aggiornato), db::livelloSchema(*c));
        QCOMPARE(contenuto(*aggiornato), contenuto(*c));
    }

    void passoFallitoTornaIndietro_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("errore");
        // The three cases: a step that fails partway, after some statements have already run; a
        // step that deletes VAT code 1 while article A1 uses it; and a step that issues its own
        // COMMIT.
        QTest::newRow("statement fails half-way")
            << "CREATE TABLE Prova (Id INTEGER); UPDATE Comuni SET Cap = 'x'; INSERT INTO Manca VALUES (1);" << int(SQLITE_ERROR);
        QTest::newRow("rows left without their parent")
            << "CREATE TABLE Prova (Id INTEGER); DELETE FROM TabellaCodiciIva WHERE IDCodiceIva = 1;" << int(db::RecordCorrelati);
        QTest::newRow("step that ends the transaction") << "COMMIT; CREATE TABLE Prova (Id INTEGER);" << int(SQLITE_MISUSE);
    }
    void passoFallitoTornaIndietro()
    {
        QFETCH(QString, sql);
        QFETCH(int, errore);
        DatabaseDiProva database(QStringLiteral("INSERT INTO Articoli (CodiceMagazzino, IDCodiceIva) VALUES ('A1', 1);"
                                                "INSERT INTO Comuni (Comune, Cap) VALUES ('Èrba', '22036');"));
        auto c = database.apriSeparata();
        const int livello = db::livelloSchema(*c);
        QList<db::Aggiornamento> passi = db::aggiornamentiDelProgramma();
        // The two extra steps are numbered after the current level. On this fully upgraded file,
        // only these two run: the good one first, then the failing one.
        passi.append({livello + 1, QStringLiteral("901-buono.sql"), QStringLiteral("CREATE TABLE Buono (Id INTEGER);")});
        passi.append({livello + 2, QStringLiteral("902-cattivo.sql"), sql});
        const QStringList schemaPrima = schema(*c);
        const auto righePrima = contenuto(*c);
        try {
            db::applicaAggiornamenti(*c, passi);
            QFAIL("the step must fail");
        } catch (const db::DbError &e) {
            QCOMPARE(e.numero(), errore);
            // The message names the step that failed, followed by the underlying error.
            QVERIFY2(e.descrizione().startsWith(QStringLiteral("Aggiornamento del database 902-cattivo.sql non riuscito: ")),
                     qPrintable(e.descrizione()));
        }
        // Foreign keys must be enabled again after the failure, whichever way the step failed.
        QCOMPARE(numero(*c, QStringLiteral("PRAGMA foreign_keys")), 1);
        if (errore == SQLITE_MISUSE) {
            // The step's own COMMIT ended the transaction, so the table Prova is left in the file
            // and is dropped here by hand.
            c->eseguiScript(QStringLiteral("DROP TABLE Prova;")); // what the step committed by itself, out of our hands
        } else {
            // The good step stays applied and its level is recorded. Everything the failing step
            // did, including Prova and any change to Comuni, is gone.
            QCOMPARE(db::livelloSchema(*c), livello + 1); // the good step stays, recorded
            QStringList atteso = schemaPrima;
            atteso << QStringLiteral("table|Buono|Buono|CREATE TABLE Buono(Id INTEGER)");
            // Both lists are sorted before comparing, so only their contents are checked and not
            // the position Buono takes.
            atteso.sort();
            QStringList ottenuto = schema(*c);
            ottenuto.sort();
            QCOMPARE(ottenuto, atteso);
            auto righe = contenuto(*c);
            righe.remove(QStringLiteral("Buono"));
            QCOMPARE(righe, righePrima);
        }
    }

    // A file whose indexes another tool wrote with SQLite's own NOCASE can hold two names that the
    // program counts as one: the step refuses it, and the opening reports it and changes nothing.
    void aperturaSegnalaIlPassoFallito()
    {
        const QString percorso = file(QStringLiteral("doppi.mdb"));
        // The two names differ in case and accent only, so the first step's unique index under
        // QVNOCASE cannot hold them both.
        creaFileVecchio(percorso, QStringLiteral("INSERT INTO Comuni (Comune) VALUES ('Forlì'), ('FORLI');"), 0, false);
        QStringList schemaPrima;
        QMap<QString, QStringList> righePrima;
        {
            auto c = db::Connection::apri(percorso, chiave());
            schemaPrima = schema(*c);
            righePrima = contenuto(*c);
        }
        try {
            modMain::ApriConnessione(percorso);
            QFAIL("the opening must fail");
        } catch (const Errore &errore) {
            // The error raised from the opening carries the step's own error number, the duplicate
            // key.
            QCOMPARE(errore.numero(), int(db::ChiaveDuplicata));
            QVERIFY2(errore.descrizione().startsWith(
                         QStringLiteral("Aggiornamento del database 001-collazione-qvnocase.sql non riuscito: Il valore indicato (campo Comune) è già presente in archivio")),
                     qPrintable(errore.descrizione()));
        }
        // After the failure no connection may be left open.
        QVERIFY(!modMain::ConnessioneAperta());
        auto c = db::Connection::apri(percorso, chiave());
        // The file is unchanged: still level 0, with the same schema and the same rows.
        QCOMPARE(db::livelloSchema(*c), 0);
        QCOMPARE(schema(*c), schemaPrima);
        QCOMPARE(contenuto(*c), righePrima);
    }

    // A file from before the last steps that may only be read cannot be upgraded: the opening says
    // so, and why it cannot be written, rather than only that it may be read.
    void fileVecchioSoloLetturaDaAggiornare()
    {
        // Uses a directory of its own, so its permissions can be narrowed without affecting
        // m_cartella.
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("dbqveuro.mdb"));
        creaFileVecchio(percorso, Righe);
        apriATutti(cartella.path());
        QFile::setPermissions(percorso, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                            QFile::ReadOther | QFile::WriteOther);
        // The directory loses write permission while the file stays writable for everyone, so the
        // message must name the directory as the cause.
        QFile::setPermissions(cartella.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                                   QFile::ReadOther | QFile::ExeOther);
        QString detto;
        {
            // File modes are checked only as an ordinary user. The identity lasts for this block,
            // and the checks below run after it ends.
            UtenteComune utente;
            if (!utente.attivo())
                QSKIP("cannot run as an ordinary user, for whom file modes count");
            try {
                modMain::ApriConnessione(percorso);
            } catch (const Errore &errore) {
                detto = errore.descrizione();
            }
        }
        // Both paths appear with native separators, as in the expected text.
        QCOMPARE(detto, QStringLiteral("Il database '%1' è di una versione precedente di Quorvel e deve essere "
                                       "aggiornato, ma non può essere scritto: La cartella del database '%2' non può "
                                       "essere scritta.")
                            .arg(QDir::toNativeSeparators(percorso), QDir::toNativeSeparators(cartella.path())));
        QVERIFY(!modMain::ConnessioneAperta());
        auto c = db::Connection::apri(percorso, chiave());
        // The failed opening wrote nothing, so the level is still 0.
        QCOMPARE(db::livelloSchema(*c), 0);
    }

    // The sqlcipher shell reads the unique indexes of a file from before with SQLite's own NOCASE
    // and finds them broken; once upgraded it names the collation it lacks instead.
    void laShellNonTrovaIndiciRotti()
    {
        const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
        if (shell.isEmpty())
            QSKIP("the sqlcipher shell is not installed");
        // Runs the shell on a file, gives it the key and the page size, and returns whatever it
        // printed on either output, where the integrity messages may appear.
        auto integritaNellaShell = [&](const QString &percorso, int pagina) {
            QProcess processo;
            processo.start(shell, {percorso});
            QString k = chiave();
            // The key goes into a quoted SQL literal, so each quote is doubled; a key containing
            // a' is sent as a''.
            k.replace(QLatin1Char('\''), QStringLiteral("''"));
            processo.write(QStringLiteral("PRAGMA key = '%1';\nPRAGMA cipher_page_size = %2;\nPRAGMA integrity_check;\n")
                               .arg(k).arg(pagina).toUtf8());
            processo.closeWriteChannel();
            // Waits at most 30 seconds for the shell to finish.
            processo.waitForFinished(30000);
            return QString::fromUtf8(processo.readAllStandardOutput() + processo.readAllStandardError());
        };
        const QString accenti = QStringLiteral(
            "INSERT INTO Comuni (Comune) VALUES ('Èrba'), ('àbano'), ('Paternò'), ('Forlì'), ('Zafferana'), ('Ozzano'),"
            " ('Òstia'), ('Ùdine'), ('erbusco');"
            "INSERT INTO Clienti (Cliente, Tipo) VALUES ('ÈLITE SRL', 'C'), ('ZETA', 'C'), ('àlfa', 'C'), ('Omega', 'C');");
        // The integrity_check messages that report an index that does not match its table.
        const QRegularExpression indiceRotto(QStringLiteral("missing from index|wrong # of entries in index"));

        const QString percorso = file(QStringLiteral("shell.mdb"));
        creaFileVecchio(percorso, accenti);
        // Before the upgrade, the shell checks the accented names in the old file's indexes with
        // SQLite's NOCASE and reports broken indexes.
        QVERIFY(integritaNellaShell(percorso, db::Connection::DimensionePaginaPrecedente).contains(indiceRotto));

        {
            auto c = db::Connection::apri(percorso, chiave());
            // Upgrades the file directly through applicaAggiornamenti, without going through
            // modMain.
            db::applicaAggiornamenti(*c);
            QCOMPARE(problemiIntegrita(*c), QStringList());
        }
        const QString dopo = integritaNellaShell(percorso, db::Connection::DimensionePaginaPrecedente);
        // After the upgrade the shell cannot load QVNOCASE. It names the missing collation instead
        // of reporting broken indexes.
        QVERIFY2(dopo.contains(QStringLiteral("no such collation sequence: QVNOCASE")), qPrintable(dopo));
        QVERIFY2(!dopo.contains(indiceRotto), qPrintable(dopo));

        DatabaseDiProva nuovo(accenti);
        // A new file uses the current page size, not the previous one.
        const QString nuovoNellaShell = integritaNellaShell(nuovo.percorso(), db::Connection::DimensionePagina);
        QVERIFY2(nuovoNellaShell.contains(QStringLiteral("no such collation sequence: QVNOCASE")), qPrintable(nuovoNellaShell));
    }
};

// Adds this test class to the suite's registry, so it runs together with the other tests.
QV_REGISTER_TEST(tst_AggiornamentiSchema);
#include "tst_AggiornamentiSchema.moc"
