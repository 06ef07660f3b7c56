/*
 * Tests db::Connection on encrypted database files. It covers opening a file that is missing, is
 * not a database, or was written with another key, and checks that the file's bytes do not show a
 * plain SQLite file. It checks that constraint failures and other SQLite errors come back as
 * DbError with the program's numbers and Italian descriptions while keeping SQLite's English text.
 * It also covers read-only detection under file and folder permissions, encrypted export, and
 * files with either page size. Most cases build a fresh DatabaseDiProva, sometimes with setup SQL,
 * open a separate connection, catch db::DbError and compare numero().
 */
#include "support/DatabaseDiProva.h"
#include "support/PermessiDatabase.h"
#include "support/TestRegistry.h"
#include "support/UtenteComune.h"

#include "core/data/Impostazioni.h"
#include "platform/db/AggiornamentiSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <sqlite3.h>

using namespace testsupport;

namespace {

// This setup gives code 'A' an article, so the "related" case's delete of 'A' breaks a foreign key
// and must report RecordCorrelati.
const QString ArticoloConIvaA = QStringLiteral(
    "INSERT INTO Articoli (CodiceMagazzino, DescrizionePrincipale, IDCodiceIva) "
    "SELECT 'ART1', 'Articolo', IDCodiceIva FROM TabellaCodiciIva WHERE CodiceIva = 'A';");
// This insert of a new code 'Z' succeeds on a writable, unlocked database. It serves as the write
// that must fail in the read-only, locked and other cases that leave the default statement.
const QString NuovoCodiceIva = QStringLiteral("INSERT INTO TabellaCodiciIva (CodiceIva, AliquotaIva, Descrizione) VALUES ('Z', 4, 'Nuovo')");

} // namespace

class tst_Connection : public QObject
{
    Q_OBJECT

private:
    // Returns the DbError's number, or 0 when the action throws nothing, so a case that expects an
    // error fails its comparison if the action succeeds. Exceptions of any other type pass
    // through.
    static int erroreDi(const std::function<void()> &azione)
    {
        try {
            azione();
        } catch (const db::DbError &errore) {
            return errore.numero();
        }
        return 0;
    }

private slots:
    // An empty contenuto means no file at all. "<real>" is a marker, not file content: it asks for
    // a real database made by creaDatabase and then opened with another key. A wrong key gives the
    // same SQLITE_NOTADB as a text file.
    void fileNonApribiliDannoErrore_data()
    {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<int>("numero");
        QTest::newRow("missing file") << QByteArray() << QString() << int(db::FileInesistente);
        QTest::newRow("not a database") << QByteArray("just some text, not a database\n").repeated(200) << QString() << SQLITE_NOTADB;
        QTest::newRow("wrong key") << QByteArray("<real>") << QStringLiteral("not-the-key") << SQLITE_NOTADB;
    }
    void fileNonApribiliDannoErrore()
    {
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, chiave);
        QFETCH(int, numero);
        QTemporaryDir dir;
        const QString percorso = dir.filePath(QStringLiteral("prova.mdb"));
        if (contenuto == "<real>") {
            creaDatabase(percorso);
        } else if (!contenuto.isEmpty()) {
            QFile file(percorso);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contenuto);
        }
        // An empty chiave column means the program's own database key.
        const QString usata = chiave.isEmpty() ? impostazioni::chiaveDatabase() : chiave;
        QCOMPARE(erroreDi([&] { db::Connection::apri(percorso, usata); }), numero);
        if (contenuto.isEmpty())
            QVERIFY2(!QFile::exists(percorso), "opening must never create the file");
    }

    void ilFileECifrato()
    {
        DatabaseDiProva database;
        QFile file(database.percorso());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray inizio = file.read(16);
        QCOMPARE(inizio.size(), 16);
        // "SQLite format 3\0" is the 16-byte header of an unencrypted SQLite file, so an encrypted
        // file must not start with it.
        QVERIFY(inizio != QByteArray("SQLite format 3\0", 16));
        QVERIFY(!file.readAll().contains("La Mia Ditta")); // starter company name nowhere in the clear
    }

    // CodiceIva 'E' is refused in either case, so uniqueness here ignores case. An empty
    // Descrizione maps to CampoVuoto, and deleting 'A' while an article uses it maps to
    // RecordCorrelati. An unknown table maps to none of these, so it keeps SQLite's own
    // SQLITE_ERROR.
    void violazioniHannoINumeriDelProgramma_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("numero");
        QTest::newRow("duplicate code") << QStringLiteral("INSERT INTO TabellaCodiciIva (CodiceIva, AliquotaIva, Descrizione) VALUES ('E', 0, 'Doppio')")
                                        << int(db::ChiaveDuplicata);
        QTest::newRow("duplicate code other case") << QStringLiteral("INSERT INTO TabellaCodiciIva (CodiceIva, AliquotaIva, Descrizione) VALUES ('e', 0, 'Doppio')")
                                                   << int(db::ChiaveDuplicata);
        QTest::newRow("empty required text") << QStringLiteral("INSERT INTO TabellaCodiciIva (CodiceIva, AliquotaIva, Descrizione) VALUES ('Z', 0, '')")
                                             << int(db::CampoVuoto);
        QTest::newRow("code in use") << QStringLiteral("DELETE FROM TabellaCodiciIva WHERE CodiceIva = 'A'") << int(db::RecordCorrelati);
        QTest::newRow("other errors keep sqlite's code") << QStringLiteral("SELECT * FROM TabellaCheNonEsiste") << SQLITE_ERROR;
    }
    void violazioniHannoINumeriDelProgramma()
    {
        QFETCH(QString, sql);
        QFETCH(int, numero);
        DatabaseDiProva database(QStringLiteral(
            "INSERT INTO Articoli (CodiceMagazzino, DescrizionePrincipale, IDCodiceIva) "
            "SELECT 'ART1', 'Articolo', IDCodiceIva FROM TabellaCodiciIva WHERE CodiceIva = 'A';"));
        auto connessione = database.apriSeparata();
        QCOMPARE(erroreDi([&] { connessione->esegui(sql); }), numero);
        // The failed statements must leave no row behind, either a duplicate 'Doppio' or an empty
        // description. valore returns the count as text, hence "0".
        QCOMPARE(database.valore(QStringLiteral("SELECT count(*) FROM TabellaCodiciIva WHERE Descrizione = 'Doppio' OR Descrizione = ''")),
                 QStringLiteral("0"));
    }

    // The user reads what happened in Italian, with the program's number; SQLite's English stays
    // with the error and in the log, for whoever looks into it.
    void erroriDelDatabaseInItaliano_data()
    {
        // caso chooses the setup below, and inglese is SQLite's English text. That text must
        // appear both in the logged warning and in errore->sqlite().
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("descrizione");
        QTest::addColumn<QString>("inglese");
        QTest::newRow("duplicate") << "duplicate" << int(db::ChiaveDuplicata)
                                   << "Il valore indicato (campo CodiceIva) è già presente in archivio: non sono ammessi duplicati."
                                   << "UNIQUE constraint failed: TabellaCodiciIva.CodiceIva";
        QTest::newRow("empty required text") << "empty" << int(db::CampoVuoto)
                                             << "Non è stato indicato un dato obbligatorio: il campo non può essere vuoto."
                                             << "CHECK constraint failed: TabellaCodiciIva";
        // A missing required value keeps SQLite's extended code rather than one of the program's
        // numbers, yet its Italian text still names the column.
        QTest::newRow("missing required value") << "null" << SQLITE_CONSTRAINT_NOTNULL
                                                << "Non è stato indicato un dato obbligatorio: il campo AliquotaIva non può essere vuoto."
                                                << "NOT NULL constraint failed: TabellaCodiciIva.AliquotaIva";
        QTest::newRow("related records") << "related" << int(db::RecordCorrelati)
                                         << "Operazione non consentita: il record è collegato ad altri dati dell'archivio."
                                         << "FOREIGN KEY constraint failed";
        QTest::newRow("locked by another connection")
            << "locked" << SQLITE_BUSY
            << "Il database è bloccato da un altro utente o programma che lo sta modificando. Riprovare tra qualche istante."
            << "database is locked";
        QTest::newRow("not a database") << "not a database" << SQLITE_NOTADB
                                        << "Il file non è un database di Quorvel, oppure la password del database non è corretta."
                                        << "file is encrypted or is not a database";
        QTest::newRow("read-only file") << "read-only file" << SQLITE_READONLY
                                        << "Il database può essere solo letto: le modifiche non possono essere salvate."
                                        << "attempt to write a readonly database";
        QTest::newRow("read-only folder") << "read-only folder" << SQLITE_CANTOPEN
                                          << "Impossibile aprire il file del database o creare accanto ad esso il file temporaneo "
                                             "per le modifiche: la cartella del database potrebbe essere di sola lettura."
                                          << "unable to open database file";
        // The %1 is filled with the database path when the test compares the description.
        QTest::newRow("full disk") << "full" << SQLITE_FULL
                                   << "Disco pieno: le modifiche non possono essere salvate nel database '%1'."
                                   << "database or disk is full";
        QTest::newRow("file emptied while open")
            << "emptied" << SQLITE_ERROR
            << "Impossibile trovare la tabella 'ModalitaPagamento' nel database: il file potrebbe essere stato svuotato, "
               "sostituito o danneggiato."
            << "no such table: ModalitaPagamento";
        QTest::newRow("anything else") << "unexpected" << SQLITE_ERROR
                                       << "Errore imprevisto del database: l'operazione non è stata eseguita."
                                       << "syntax error";
    }
    // Each case sets up its condition, then runs one statement on the connection or, for "not a
    // database", opens the file afresh. Exactly one DbError must come out, with the expected
    // number, the Italian description and SQLite's English text.
    void erroriDelDatabaseInItaliano()
    {
        QFETCH(QString, caso);
        QFETCH(int, numero);
        QFETCH(QString, descrizione);
        QFETCH(QString, inglese);
        DatabaseDiProva database(ArticoloConIvaA);
        std::optional<UtenteComune> utente;
        // The permissions are set before anything opens the file. UtenteComune is built only for
        // these two cases and kept for the rest of the test; without an active ordinary user, the
        // case is skipped.
        if (caso.startsWith(QLatin1String("read-only"))) {
            impostaPermessi(database, caso == QLatin1String("read-only file") ? Permessi::FileSoloLettura : Permessi::CartellaSoloLettura);
            utente.emplace();
            if (!utente->attivo())
                QSKIP("cannot run as an ordinary user, for whom file modes count");
        }
        std::unique_ptr<db::Connection> connessione;
        std::unique_ptr<db::Connection> altra;
        // This case overwrites the file with text and opens no connection, so the error must come
        // from apri inside the try.
        if (caso == QLatin1String("not a database")) {
            QFile file(database.percorso());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray("just some text, not a database\n").repeated(200));
        } else {
            connessione = database.apriSeparata();
        }
        QString sql = NuovoCodiceIva;
        if (caso == QLatin1String("duplicate"))
            sql = QStringLiteral("INSERT INTO TabellaCodiciIva (CodiceIva, AliquotaIva, Descrizione) VALUES ('e', 0, 'Doppio')");
        else if (caso == QLatin1String("empty"))
            sql = QStringLiteral("INSERT INTO TabellaCodiciIva (CodiceIva, AliquotaIva, Descrizione) VALUES ('Z', 0, '')");
        else if (caso == QLatin1String("null"))
            sql = QStringLiteral("INSERT INTO TabellaCodiciIva (CodiceIva, AliquotaIva, Descrizione) VALUES ('Z', NULL, 'Nuovo')");
        else if (caso == QLatin1String("related"))
            sql = QStringLiteral("DELETE FROM TabellaCodiciIva WHERE CodiceIva = 'A'");
        else if (caso == QLatin1String("locked")) {
            // The second connection takes the write lock, so the first connection's NuovoCodiceIva
            // insert meets SQLITE_BUSY. The lock is released by the ROLLBACK at the end.
            altra = database.apriSeparata();
            altra->eseguiScript(QStringLiteral("BEGIN IMMEDIATE")); // holds the write lock until it ends
        } else if (caso == QLatin1String("full")) {
            // max_page_count is capped at the current page count, so any insert that needs a new
            // page fails. hex(randomblob(100000)) is a 200000-character text, which cannot fit in
            // the pages already there.
            auto pagine = connessione->prepara(QStringLiteral("PRAGMA page_count"));
            QVERIFY(pagine.next());
            connessione->eseguiScript(QStringLiteral("PRAGMA max_page_count = %1").arg(pagine.intero(0)));
            sql = QStringLiteral("INSERT INTO Comuni (Comune, Provincia, Cap) VALUES (hex(randomblob(100000)), 'TO', '10100')");
        } else if (caso == QLatin1String("emptied")) {
            // The file is truncated to zero bytes under the open connection, so the next query no
            // longer finds its tables.
            QVERIFY(QFile::resize(database.percorso(), 0));
            sql = QStringLiteral("SELECT * FROM ModalitaPagamento");
        } else if (caso == QLatin1String("unexpected")) {
            // The misspelt keyword is a plain syntax error, which has no Italian text of its own
            // and falls to the generic description.
            sql = QStringLiteral("SELEC 1");
        }

        // QTest fails the test if this warning is never logged. escape makes the regex match
        // SQLite's text literally, so characters such as "." and ":" need no care.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(inglese)));
        // The optional stays empty if nothing throws, and then QVERIFY fails the case.
        std::optional<db::DbError> errore;
        try {
            if (connessione)
                connessione->esegui(sql);
            else
                db::Connection::apri(database.percorso(), impostazioni::chiaveDatabase());
        } catch (const db::DbError &e) {
            errore = e;
        }
        QVERIFY(errore);
        QCOMPARE(errore->numero(), numero);
        // (a full disk names the file)
        QCOMPARE(errore->descrizione(), descrizione.contains(QLatin1String("%1")) ? descrizione.arg(database.percorso()) : descrizione);
        QVERIFY2(errore->sqlite().contains(inglese), qPrintable(errore->sqlite()));
        if (altra)
            altra->eseguiScript(QStringLiteral("ROLLBACK"));
    }

    // Whether anything can be saved, known as soon as the file is open.
    void soloLettura_data()
    {
        QTest::addColumn<Permessi>("permessi");
        QTest::addColumn<bool>("soloLettura");
        QTest::newRow("writable") << Permessi::Scrivibili << false;
        QTest::newRow("read-only file") << Permessi::FileSoloLettura << true;
        QTest::newRow("read-only folder") << Permessi::CartellaSoloLettura << true;
    }
    // soloLettura() must already be right when the connection has just opened, and it must agree
    // with whether a real insert then succeeds.
    void soloLettura()
    {
        QFETCH(Permessi, permessi);
        QFETCH(bool, soloLettura);
        DatabaseDiProva database;
        impostaPermessi(database, permessi);
        UtenteComune utente;
        if (!utente.attivo())
            QSKIP("cannot run as an ordinary user, for whom file modes count");
        auto connessione = database.apriSeparata();
        QCOMPARE(connessione->soloLettura(), soloLettura);
        bool scritto = true;
        try {
            connessione->esegui(NuovoCodiceIva);
        } catch (const db::DbError &) {
            scritto = false;
        }
        QCOMPARE(scritto, !soloLettura);
    }

    // The copy is written under a different key. It must have no plain header, open with the new
    // key, hold the same number of codes, and report the same schema level, while the source
    // connection stays writable.
    void esportazioneCifrataCopiaTutto()
    {
        DatabaseDiProva database;
        auto connessione = database.apriSeparata();
        const QString copia = database.cartella() + QStringLiteral("/copia.mdb");
        connessione->esportaCifrato(copia, QStringLiteral("altra chiave"));

        QFile file(copia);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(16) != QByteArray("SQLite format 3\0", 16));
        auto riaperta = db::Connection::apri(copia, QStringLiteral("altra chiave"));
        auto righe = riaperta->prepara(QStringLiteral("SELECT count(*) FROM TabellaCodiciIva"));
        QVERIFY(righe.next());
        // valore returns text, so the copy's count is turned into a string before comparing.
        QCOMPARE(QString::number(righe.intero(0)), database.valore(QStringLiteral("SELECT count(*) FROM TabellaCodiciIva")));
        // the source connection is usable afterwards (the copy was detached)
        QCOMPARE(connessione->esegui(QStringLiteral("UPDATE DescrizioneListini SET Descrizione = ? WHERE IDListino = 1"), {QStringLiteral("X")}), 1);
        // the copy keeps the record of the upgrade steps the file has
        QCOMPARE(db::livelloSchema(*riaperta), db::livelloSchema(*connessione));
    }

    // New files have 4 KiB pages; the files made before have 1 KiB ones, and their size may well
    // be a whole number of 4 KiB pages too. All of them open, and only with their key.
    void pagineDiEntrambeLeDimensioni_data()
    {
        QTest::addColumn<int>("dimensione");
        QTest::addColumn<bool>("multiploDi4KiB");
        QTest::newRow("4 KiB") << int(db::Connection::DimensionePagina) << true;
        QTest::newRow("1 KiB") << int(db::Connection::DimensionePaginaPrecedente) << false;
        QTest::newRow("1 KiB, size a multiple of 4 KiB") << int(db::Connection::DimensionePaginaPrecedente) << true;
    }
    void pagineDiEntrambeLeDimensioni()
    {
        QFETCH(int, dimensione);
        QFETCH(bool, multiploDi4KiB);
        QTemporaryDir dir;
        const QString percorso = dir.filePath(QStringLiteral("prova.mdb"));
        const QString chiave = impostazioni::chiaveDatabase();
        int righe = 0;
        {
            // This scope ends before apri, so the connection that created the file is closed
            // first.
            auto nuova = db::Connection::creaNuovo(percorso, chiave, dimensione);
            // The column uses the program's QVNOCASE collation, so the later count query compares
            // under it once the file is reopened.
            nuova->eseguiScript(QStringLiteral("CREATE TABLE Prova (Testo TEXT COLLATE QVNOCASE UNIQUE);"));
            // The loop inserts at least 20 rows and keeps going until the file size's divisibility
            // by 4 KiB matches the row's flag; the 2000-row cap stops a size that never matches.
            // If the file grows a page at a time, a 1 KiB-page file of 24 pages is 24576 bytes, 6
            // × 4096.
            while (righe < 20 || (QFileInfo(percorso).size() % db::Connection::DimensionePagina == 0) != multiploDi4KiB) {
                QVERIFY(righe < 2000);
                nuova->esegui(QStringLiteral("INSERT INTO Prova VALUES (?)"), {QStringLiteral("Riga numero %1 è qui").arg(++righe)});
            }
        }
        auto connessione = db::Connection::apri(percorso, chiave);
        QCOMPARE(connessione->dimensionePagina(), dimensione);
        {
            // Every "Riga numero N è qui" folds to a text that starts with the folded "RIGA
            // NUMERO" and goes on past it, so each row is greater and the count must equal righe.
            auto conta = connessione->prepara(QStringLiteral("SELECT count(*) FROM Prova WHERE Testo >= 'RIGA NUMERO'"));
            QVERIFY(conta.next());
            QCOMPARE(conta.intero(0), righe);
        }
        // The file still opens only with its key, whatever its page size.
        QCOMPARE(erroreDi([&] { db::Connection::apri(percorso, QStringLiteral("not-the-key")); }), SQLITE_NOTADB);

        // A compacted copy is a new file, with new pages.
        const QString copia = dir.filePath(QStringLiteral("copia.mdb"));
        // The exported copy gets the new 4 KiB pages even when the source file has 1 KiB ones.
        connessione->esportaCifrato(copia, chiave);
        QCOMPARE(db::Connection::apri(copia, chiave)->dimensionePagina(), int(db::Connection::DimensionePagina));
    }

    // A freshly made database must use 4 KiB pages, and its file size must be a whole number of
    // them.
    void fileNuoviConPagineDa4KiB()
    {
        DatabaseDiProva database;
        QCOMPARE(database.apriSeparata()->dimensionePagina(), int(db::Connection::DimensionePagina));
        QCOMPARE(QFileInfo(database.percorso()).size() % db::Connection::DimensionePagina, 0);
    }
};

QV_REGISTER_TEST(tst_Connection);
#include "tst_Connection.moc"
