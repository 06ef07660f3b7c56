/*
 * Tests for restoring a compressed backup in place of the database in use, with some cases run for
 * compaction as well. Each test builds a test database and a backup encoded with clsHuffman, runs
 * `manutenzione::ripristinaArchivio` (or compaction) on the shared program context, and then
 * checks four things: the messages, a fingerprint of the database file, the files left in its
 * folder, and the rows the context reads. The `_data` functions feed rows to the test of the same
 * name, and `cleanup` closes the context between tests. Cases that need refused or watched system
 * calls run in a child process, so the parent only checks the files on disk afterwards.
 */
#include "articles/data/PrezziArticolo.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "maintenance/data/BackupArchivio.h"
#include "maintenance/data/CompattaArchivio.h"
#include "maintenance/data/RipristinoArchivio.h"
#include "maintenance/data/SchemaDelProgramma.h"
#include "maintenance/data/VerificaArchivio.h"
#include "maintenance/data/clsHuffman.h"
#include "platform/CartellaDiLavoro.h"
#include "platform/db/AggiornamentiSchema.h"
#include "platform/db/BloccoArchivio.h"
#include "platform/db/DbError.h"
#include "platform/db/Transazione.h"
#include "support/AperturaOsservata.h"
#include "support/CartelleDiLavoro.h"
#include "support/ChiamataNegata.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/DiscoPieno.h"
#include "support/FiglioSospeso.h"
#include "support/FiglioTracciato.h"
#include "support/FileVecchio.h"
#include "support/PermessiDatabase.h"
#include "support/TestRegistry.h"
#include "support/UtenteComune.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QMap>
#include <QTest>
#include <map>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "OperazioniArchivioComuni.h"

using namespace testsupport;
using namespace provearchivio;

// The restore of a backup in place of the database in use.
class tst_Ripristino : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after every test function. It closes the program context if a test left it
    // open, so the next test always starts from a closed context.
    void cleanup()
    {
        if (contesto().aperto())
            contesto().chiudi();
    }

    // A backup made before some of the program's upgrade steps restores: the work copy gets the
    // steps it lacks, as opening the file would give them, and the program then works on it.
    void ripristinoDiOgniLivello_data()
    {
        QTest::addColumn<int>("livello"); // -1: the starter database, as the build makes it
        // The highest upgrade step number is the current schema level. Levels 0 to ultimo-1 each
        // get a row labelled with the step the backup lacks. With ultimo 5, for example, there are
        // rows at levels 0..4 named steps 1..5, then one row at level 5 and one for the starter
        // database.
        const int ultimo = db::aggiornamentiDelProgramma().last().numero;
        for (int livello = 0; livello < ultimo; ++livello)
            QTest::addRow("backup made before upgrade step %d", livello + 1) << livello;
        QTest::newRow("backup at the last upgrade step") << ultimo;
        QTest::newRow("backup of the starter database") << -1;
    }
    void ripristinoDiOgniLivello()
    {
        QFETCH(int, livello);
        const int ultimo = db::aggiornamentiDelProgramma().last().numero;
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        QTemporaryDir cartella;
        const QString salvato = cartella.filePath(QStringLiteral("salvato.mdb"));
        // Three ways of making the saved file. The starter database is made without extra rows,
        // the last level gets RigheDelBackup in the current schema, and any other level gets the
        // same rows in a file built at that older level.
        if (livello < 0)
            creaDatabase(salvato);
        else if (livello == ultimo)
            creaDatabase(salvato, RigheDelBackup);
        else
            creaFileVecchio(salvato, RigheDelBackup, livello);
        // The expected rows are read from the saved file before it is encoded, so the restored
        // content is compared with what the backup really holds.
        QStringList attese = righeDi(salvato);
        attese.sort(); // the prices' table may come back in its key order
        // This checks before the restore that the saved file is at the intended level. The starter
        // database counts as already at the last step.
        QCOMPARE(db::livelloSchema(*db::Connection::apri(salvato, impostazioni::chiaveDatabase())),
                 livello < 0 ? ultimo : livello);
        const QString backup = cartella.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        clsHuffman h;
        Messaggi messaggi(h);
        // The backup is made by encoding the saved file directly rather than through
        // backupArchivio, which lets a file at an old level go inside it.
        QVERIFY(h.EncodeFile(salvato, backup));
        // Messages raised while encoding are dropped, so only those of the restore are compared.
        messaggi.testi.clear();

        // An Errore from the restore becomes a test failure carrying its description, rather than
        // an exception escaping the test.
        try {
            manutenzione::ripristinaArchivio(h, backup);
        } catch (const Errore &e) {
            QFAIL(qPrintable(e.descrizione()));
        }
        // A successful restore reports exactly one message, the Ripristinato text, and nothing
        // else.
        QCOMPARE(messaggi.testi, QStringList{Ripristinato});
        auto &c = contesto().connessione();
        // The restored file must be in use at the path of the database it replaced, not at the
        // backup's or the saved file's path.
        QCOMPARE(c.percorso(), database.percorso());
        // The restore brings the file up to the last upgrade step, whatever level the backup was
        // made at.
        QCOMPARE(db::livelloSchema(c), ultimo);
        QStringList ripristinate = righe(c);
        ripristinate.sort();
        QCOMPARE(ripristinate, attese);
        // An empty list from problemiIntegrita means the upgraded file passes the integrity
        // checks.
        QCOMPARE(problemiIntegrita(c), QStringList());

        // The program works on it: prices are written and read back, codes and names are unique
        // without regard to case and accents.
        DialoghiScriptati dialoghi;
        // A new article is inserted so prices can be saved against a fresh id.
        c.esegui(QStringLiteral("INSERT INTO Articoli (CodiceMagazzino, IDCodiceIva) VALUES ('NUOVO', 1)"));
        const qint64 articolo = c.ultimoIdInserito();
        modFunzioniComuni::PrezziListini prezzi;
        // Price list 0 gets a value in the comma-decimal form the program reads back, and the same
        // string is compared after loading.
        prezzi[0] = QStringLiteral("12,50");
        {
            // The price write runs inside a transaction, and conferma is called before the block
            // ends so the values are committed before the read back.
            db::Transazione transazione(c);
            QVERIFY(modFunzioniComuni::RegistraPrezziArticolo(articolo, prezzi));
            transazione.conferma();
        }
        // No dialog may appear while the prices are registered; any dialog text here would mean
        // the write ran into a problem.
        QCOMPARE(dialoghi.testi(), QStringList());
        QCOMPARE(modFunzioniComuni::CaricaPrezziArticolo(articolo)[0], QStringLiteral("12,50"));
        // Skipped for the starter database, which is made without RigheDelBackup, because these
        // duplicate checks rest on those rows.
        if (livello >= 0) {
            QVERIFY(modFunzioniComuni::VerificaCodiceArticoloDuplicato(QStringLiteral("vite-e"), articolo));
            try {
                c.esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES ('FORLI')"));
                QFAIL("a name equal but for case and accents must be refused");
            } catch (const db::DbError &errore) {
                // The refusal must be specifically a duplicate-key error, not any other database
                // failure.
                QCOMPARE(errore.numero(), int(db::ChiaveDuplicata));
            }
        }
    }

    // Each row gives a case name and the start of the expected description. The test compares with
    // startsWith, so a row can leave out the part that varies, such as a path or a version.
    void ripristinoRifiutato_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("descrizione"); // the start of it
        // The trailing space is part of the prefix; the rest of this message is not compared.
        QTest::newRow("file missing") << "mancante" << "Sorgente Data base non esiste ";
        QTest::newRow("not a backup") << "estraneo" << NonIdentificato;
        QTest::newRow("damaged") << "danneggiato" << Corrotto;
        QTest::newRow("truncated") << "troncato" << Corrotto;
        QTest::newRow("backup of a file that is not a database") << "non database"
                                                                 << "Il file non si apre con la chiave dell'archivio";
        QTest::newRow("backup of a database with another key") << "altra chiave"
                                                               << "Il file non si apre con la chiave dell'archivio";
        QTest::newRow("backup without the version row") << "senza versione"
                                                        << "Il file non contiene la riga della versione";
        // The real backup is used unchanged here; only the space available while decoding is
        // limited.
        QTest::newRow("medium full while decoding") << "disco pieno" << "Impossibile ripristinare il database";
        QTest::newRow("empty backup file") << "vuoto" << "Il file è vuoto";
        QTest::newRow("backup of a database without a table")
            << "senza listini" << "Il file non è un archivio di questo programma: manca la tabella ListiniPrezzi.";
        QTest::newRow("backup of a database without a column")
            << "senza colonna"
            << "Il file non è un archivio di questo programma: nella tabella VersioneDB manca la colonna DataAggiornamento.";
        QTest::newRow("backup of another program's database with the key")
            << "estranea" << "Il file non è un archivio di questo programma: nella tabella VersioneDB manca la colonna Versione.";
        // Only the text up to the comma after the version is compared.
        QTest::newRow("backup marked with a newer version") << "versione nuova" << "Il file è un archivio della versione 4,";
        QTest::newRow("backup with a newer upgrade step") << "passo nuovo" << "Il file ha l'aggiornamento n. 99 ";
        QTest::newRow("backup whose prices are a view")
            << "listini vista" << "Il file non è un archivio di questo programma: ListiniPrezzi non è una tabella ma una vista.";
        QTest::newRow("backup before the last upgrade step whose prices are a view")
            << "listini vista prima" << "Il file non è un archivio di questo programma: ListiniPrezzi non è una tabella ma una vista.";
        QTest::newRow("backup without the unique index of the customers' names")
            << "senza indice clienti"
            << "Il file non è un archivio di questo programma: nella tabella Clienti l'indice univoco uxClientiCliente "
               "(Cliente), che impedisce i doppioni, manca o è diverso da quello del programma.";
        QTest::newRow("backup whose article codes' index takes duplicates")
            << "indice codici non univoco"
            << "Il file non è un archivio di questo programma: nella tabella Articoli l'indice univoco "
               "uxArticoliCodiceMagazzino (CodiceMagazzino), che impedisce i doppioni,";
        QTest::newRow("backup whose municipalities' index tells case apart")
            << "indice comuni binario"
            << "Il file non è un archivio di questo programma: nella tabella Comuni l'indice univoco uxComuniComune";
        QTest::newRow("backup without the index of a customer's invoices")
            << "senza indice fatture cliente"
            << "Il file non è un archivio di questo programma: nella tabella Fatture l'indice ixFattureCliente (IDCliente, "
               "AnnoDocumento, NumeroRegistro, NumeroDocumento), su cui si basano ricerche ed elenchi, manca o è diverso "
               "da quello del programma.";
        QTest::newRow("backup with an empty version")
            << "versione nulla" << "Il file non indica la versione dell'archivio: non è un archivio di questo programma.";
        QTest::newRow("backup with a fractional version")
            << "versione 3.9" << "Il file indica come versione dell'archivio \"3.9\", che non è una versione di questo programma";
        QTest::newRow("backup with a negative version")
            << "versione -5" << "Il file indica come versione dell'archivio \"-5\", che non è una versione di questo programma";
        QTest::newRow("backup with a version in words")
            << "versione tre" << "Il file indica come versione dell'archivio \"tre\", che non è una versione di questo programma";
        // The program could not start on it: refused before it takes the database's place.
        QTest::newRow("backup without the company's data")
            << "senza azienda" << "Nessun record corrente: mancano i dati dell'azienda.";
    }
    // For every row, the database in use must come out unchanged: same bytes, no extra files, the
    // context still open with the same rows, and writes still accepted.
    void ripristinoRifiutato()
    {
        QFETCH(QString, caso);
        QFETCH(QString, descrizione);
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        QTemporaryDir cartella;
        const QString backup = cartella.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        clsHuffman h;
        Messaggi messaggi(h);
        // A genuine backup of the fixture is made first, and its bytes are kept in flusso. The
        // damaged and truncated cases derive their files from those bytes.
        QVERIFY(manutenzione::backupArchivio(h, backup));
        QByteArray flusso;
        {
            QFile f(backup);
            QVERIFY(f.open(QIODevice::ReadOnly));
            flusso = f.readAll();
        }
        // codifica encodes another source file over the backup path, replacing the genuine backup.
        const auto codifica = [&](const QString &sorgente) { QVERIFY(h.EncodeFile(sorgente, backup)); };

        if (caso == QLatin1String("mancante")) {
            // With the file gone, the restore must fail before anything else.
            QFile::remove(backup);
        } else if (caso == QLatin1String("estraneo")) {
            // The raw database, not encoded, is copied to a side name and then renamed over the
            // backup, so the file carries database bytes instead of an encoded stream.
            QFile::copy(database.percorso(), backup + QStringLiteral(".x"));
            QFile::remove(backup);
            QFile::rename(backup + QStringLiteral(".x"), backup);
        } else if (caso == QLatin1String("danneggiato")) {
            // Bit 0x04 of the middle byte is flipped. For a 1000-byte stream, byte 500 changes and
            // the length stays the same.
            flusso[flusso.size() / 2] = char(flusso[flusso.size() / 2] ^ 0x04);
            scriviContenuto(backup, flusso);
        } else if (caso == QLatin1String("troncato")) {
            // Only the first two thirds of the stream are kept; a 900-byte stream becomes 600
            // bytes.
            scriviContenuto(backup, flusso.left(flusso.size() * 2 / 3));
        } else if (caso == QLatin1String("non database")) {
            // Text repeated 5000 times is encoded, so the stream decodes correctly but what comes
            // out is not a database.
            scriviContenuto(cartella.filePath(QStringLiteral("testo.txt")),
                            QByteArray("non un archivio ").repeated(5000));
            codifica(cartella.filePath(QStringLiteral("testo.txt")));
        } else if (caso == QLatin1String("altra chiave")) {
            const QString altro = cartella.filePath(QStringLiteral("altro.mdb"));
            // A real database with a VersioneDB row, created under a different key, so the only
            // thing wrong with it is the key.
            db::Connection::creaNuovo(altro, QStringLiteral("un'altra chiave"))
                ->eseguiScript(QStringLiteral("CREATE TABLE VersioneDB (Versione INTEGER); INSERT INTO VersioneDB VALUES (3);"));
            codifica(altro);
        } else if (caso == QLatin1String("vuoto")) {
            scriviContenuto(backup, QByteArray());
        } else if (caso == QLatin1String("estranea")) {
            const QString altro = cartella.filePath(QStringLiteral("estranea.mdb"));
            // The right key, but VersioneDB has a Numero column instead of Versione, as another
            // program's file might.
            db::Connection::creaNuovo(altro, impostazioni::chiaveDatabase())
                ->eseguiScript(QStringLiteral("CREATE TABLE VersioneDB (Numero INTEGER); INSERT INTO VersioneDB VALUES (3);"));
            codifica(altro);
        } else {
            // A program's database with one thing changed.
            static const QMap<QString, QString> modifiche{
                {QStringLiteral("senza versione"), QStringLiteral("DELETE FROM VersioneDB")},
                {QStringLiteral("senza listini"), QStringLiteral("DROP TABLE ListiniPrezzi")},
                {QStringLiteral("senza colonna"),
                 QStringLiteral("CREATE TABLE Versione2 (Versione INTEGER); INSERT INTO Versione2 VALUES (3); "
                                "DROP TABLE VersioneDB; ALTER TABLE Versione2 RENAME TO VersioneDB;")},
                {QStringLiteral("versione nuova"), QStringLiteral("UPDATE VersioneDB SET Versione = 4")},
                {QStringLiteral("passo nuovo"), QStringLiteral("PRAGMA user_version = 99")},
                {QStringLiteral("listini vista"), ListiniVista},
                {QStringLiteral("listini vista prima"), ListiniVista},
                {QStringLiteral("senza indice clienti"), QStringLiteral("DROP INDEX uxClientiCliente")},
                {QStringLiteral("indice codici non univoco"),
                 QStringLiteral("DROP INDEX uxArticoliCodiceMagazzino; "
                                "CREATE INDEX uxArticoliCodiceMagazzino ON Articoli (CodiceMagazzino);")},
                {QStringLiteral("indice comuni binario"),
                 QStringLiteral("DROP INDEX uxComuniComune; "
                                "CREATE UNIQUE INDEX uxComuniComune ON Comuni (Comune COLLATE BINARY);")},
                {QStringLiteral("senza indice fatture cliente"), QStringLiteral("DROP INDEX ixFattureCliente")},
                {QStringLiteral("versione nulla"), QStringLiteral("UPDATE VersioneDB SET Versione = NULL")},
                {QStringLiteral("versione 3.9"), QStringLiteral("UPDATE VersioneDB SET Versione = 3.9")},
                {QStringLiteral("versione -5"), QStringLiteral("UPDATE VersioneDB SET Versione = -5")},
                {QStringLiteral("versione tre"), QStringLiteral("UPDATE VersioneDB SET Versione = 'tre'")},
                {QStringLiteral("senza azienda"), QStringLiteral("DELETE FROM DatiAzienda")}};
            // Cases handled neither above nor in the map, such as disco pieno, keep the genuine
            // backup made at the start.
            if (modifiche.contains(caso)) {
                const QString altro = cartella.filePath(QStringLiteral("modificato.mdb"));
                // Rows ending in " prima" start from a file one step before the last, so the view
                // is found in a file that would still need an upgrade step.
                if (caso.endsWith(QLatin1String(" prima")))
                    creaFileVecchio(altro, {}, db::aggiornamentiDelProgramma().last().numero - 1);
                else
                    creaDatabase(altro);
                db::Connection::apri(altro, impostazioni::chiaveDatabase())->eseguiScript(modifiche.value(caso));
                codifica(altro);
            }
        }
        // The fingerprint and rows of the database in use are taken just before the restore, to
        // prove afterwards that nothing changed.
        const QByteArray prima = improntaFile(database.percorso());
        const QStringList righePrima = righe(contesto().connessione());
        messaggi.testi.clear();

        QString errore;
        try {
            // DiscoPieno is built only for the disk-full row, with 64 * 1024 as its argument. It
            // is declared inside the try so it stays alive for the whole restore call.
            std::optional<DiscoPieno> pieno;
            if (caso == QLatin1String("disco pieno"))
                pieno.emplace(64 * 1024);
            manutenzione::ripristinaArchivio(h, backup);
        } catch (const HuffmanError &e) {
            errore = e.description();
        } catch (const Errore &e) {
            errore = e.descrizione();
            // A file the check refused: the user hears that nothing was changed.
            if (e.numero() == 3049 || caso == QLatin1String("senza azienda"))
                QVERIFY2(errore.endsWith(QStringLiteral(".\nL'archivio in uso non è stato modificato.")), qPrintable(errore));
        }
        // Whichever exception arrived, its text must begin with the row's expected prefix; if
        // nothing was thrown, errore is empty and this fails.
        QVERIFY2(errore.startsWith(descrizione), qPrintable(errore));
        // A refused restore must not add any message of its own; the error carries everything the
        // user reads.
        QVERIFY(messaggi.testi.isEmpty());
        QCOMPARE(improntaFile(database.percorso()), prima);
        // Only dbqveuro.mdb may remain in the folder: no decoded file, dated copy or side file is
        // left over.
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        QVERIFY(contesto().aperto());
        QCOMPARE(righe(contesto().connessione()), righePrima);
        // This final insert shows that the connection in use still accepts writes after the
        // refusal.
        contesto().connessione().esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES ('Pavia')"));
    }

    // The tables, columns and indexes the restore requires are the schema's own.
    void tabelleDelProgramma()
    {
        // No Fixture argument here; a separate connection reads the schema as the test database
        // has it.
        DatabaseDiProva database;
        auto c = database.apriSeparata();
        std::map<QString, QStringList> reali;
        // Tables named sqlite_ are SQLite's own and are left out. The rest come sorted by name.
        auto elenco = c->prepara(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
        while (elenco.next()) {
            auto info = c->prepara(QStringLiteral("PRAGMA table_info(\"%1\")").arg(elenco.testo(0)));
            QStringList colonne;
            while (info.next())
                colonne << info.testo(1);
            reali[elenco.testo(0)] = colonne;
        }
        const auto delProgramma = manutenzione::tabelleDelProgramma();
        QStringList nomiDelProgramma, nomiReali;
        // The program's table names are collected in its own iteration order and compared with the
        // sorted keys of reali, so both must come out in the same order.
        for (const auto &[tabella, colonne] : delProgramma)
            nomiDelProgramma << tabella;
        for (const auto &[tabella, colonne] : reali)
            nomiReali << tabella;
        QCOMPARE(nomiDelProgramma, nomiReali);
        // at() finds every table here because the two name lists have already been found equal. On
        // a mismatch, the message shows both column lists.
        for (const auto &[tabella, colonne] : reali)
            QVERIFY2(delProgramma.at(tabella) == colonne,
                     qPrintable(tabella + QStringLiteral(": ") + delProgramma.at(tabella).join(QLatin1Char(',')) +
                                QStringLiteral(" / ") + colonne.join(QLatin1Char(','))));
        // The schema is required to have exactly 24 tables, so a table added or dropped on both
        // sides still shows up.
        QCOMPARE(reali.size(), std::size_t(24));

        // and so are the indexes it requires
        QStringList indiciReali, indiciDelProgramma;
        // Indexes SQLite creates on its own for UNIQUE and PRIMARY KEY constraints have a NULL
        // sql, so only declared indexes are listed, as table.name.
        auto indici = c->prepara(QStringLiteral("SELECT tbl_name || '.' || name FROM sqlite_master "
                                                "WHERE type = 'index' AND sql IS NOT NULL ORDER BY 1"));
        while (indici.next())
            indiciReali << indici.testo(0);
        for (const manutenzione::IndiceDelProgramma &indice : manutenzione::indiciDelProgramma())
            indiciDelProgramma << indice.tabella + QLatin1Char('.') + indice.nome;
        // The program's list is sorted to match ORDER BY 1 on the concatenated names.
        indiciDelProgramma.sort();
        QCOMPARE(indiciDelProgramma, indiciReali);
    }

    // The new file, in the database's place, does not open (an I/O error, a file taken away from
    // outside): the previous one comes back under its name with its rows, and the program goes on
    // with it without ever letting go of it. So also where the file system has no second names
    // and the previous file comes back as a copy. Run in a child, which alone loses them.
    void fileNuovoCheNonSiApre_data()
    {
        QTest::addColumn<bool>("ripristino");
        QTest::addColumn<bool>("secondiNomi");
        QTest::newRow("compaction") << false << true;
        QTest::newRow("compaction, no second names") << false << false;
        QTest::newRow("restore") << true << true;
        QTest::newRow("restore, no second names") << true << false;
    }
    void fileNuovoCheNonSiApre()
    {
        QFETCH(bool, ripristino);
        QFETCH(bool, secondiNomi);
        DatabaseDiProva database(Fixture);
        QTemporaryDir altrove;
        // The backup holds rows different from the fixture's, so a restore that went through would
        // show in the rows.
        const QString backup = backupDiAltreRighe(altrove.path());
        const QStringList prima = righeDi(database.percorso());
        // The parent's check passes only if the child reaches fermaQui. Every other path returns
        // early, most of them after a warning saying why.
        FiglioSospeso figlio([&] {
            // Rows without second names need the child to give them up first. If that cannot be
            // done, the child returns and the test fails.
            if (!secondiNomi && !senzaSecondiNomi())
                return;
            // The context is reloaded on the database in the child, and the pointer to its lock is
            // kept, to show afterwards that the same claim was never released.
            contesto().ricarica(database.percorso());
            const db::BloccoArchivio *blocco = contesto().blocco();
            // The reopening after the new file took the name fails; the previous one's does not.
            AperturaOsservata apertura(database.percorso(), [](int volta) { return volta != 1; });
            try {
                clsHuffman h;
                // ripristinoOCompattazione runs the restore when the flag is true and the
                // compaction otherwise, on the same backup.
                ripristinoOCompattazione(ripristino, h, backup);
                qWarning("the operation went through");
                return;
            } catch (const Errore &errore) {
                // What the user reads says that the operation was undone, and which database is in use.
                const QString annullato =
                    ripristino ? QStringLiteral("\nIl ripristino è stato annullato: il database '%1' è di nuovo quello di "
                                                "prima del ripristino.")
                               : QStringLiteral("\nLa compattazione è stata annullata: il database '%1' è di nuovo "
                                                "quello di prima.");
                // The text must end with the undo notice naming the database path. Any other
                // failure text is reported and the child stops short of fermaQui.
                if (!errore.descrizione().endsWith(annullato.arg(database.percorso()))) {
                    qWarning("said: %s", qPrintable(errore.descrizione()));
                    return;
                }
            }
            // Exactly two opens are expected: the new file's, which fails, and the previous
            // file's. After that the context must be open, hold the same lock object, and read the
            // rows from before.
            if (apertura.aperture() != 2 || !contesto().aperto() || contesto().blocco() != blocco ||
                righe(contesto().connessione()) != prima) {
                qWarning("opened %d times; open %d, same claim %d", apertura.aperture(), contesto().aperto(),
                         contesto().blocco() == blocco);
                return;
            }
            FiglioSospeso::fermaQui();
        });
        QVERIFY(figlio.fermo());
        // After the child, the parent checks that the file on disk has its old rows and that no
        // side file remains.
        QCOMPARE(righeDi(database.percorso()), prima);
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
    }

    // The new file does not open, and the dated copy the restore made goes again: only the file
    // the restore put at that name, never one another user put there at the moment the name is
    // taken away.
    void copiaDatataRitirataSoloSeSua_data()
    {
        QTest::addColumn<bool>("secondiNomi");
        QTest::newRow("second names") << true;
        QTest::newRow("no second names") << false;
    }
    void copiaDatataRitirataSoloSeSua()
    {
        QFETCH(bool, secondiNomi);
        DatabaseDiProva database(Fixture);
        QTemporaryDir altrove;
        const QString backup = backupDiAltreRighe(altrove.path());
        const QStringList prima = righeDi(database.percorso());
        // Matches a dated copy in the form dbqveuro_ followed by 8 digits, an underscore and 6
        // digits, an optional _n suffix, and .mdb.
        const QRegularExpression datata(QStringLiteral("^dbqveuro_\\d{8}_\\d{6}(_\\d+)?\\.mdb$"));
        const QByteArray appunti("appunti di un altro utente");
        QString messoAlNome;
        // The first lambda runs in a traced child. The second sees each system call, both on entry
        // and once finished, and lets every call continue.
        const EsitoTracciato esito = eseguiTracciato(
            [&] {
                // In this child the only normal end is the return after the restore's Errore;
                // every other path throws.
                if (!secondiNomi && !senzaSecondiNomi())
                    throw std::runtime_error("no filter");
                contesto().ricarica(database.percorso());
                // The reopening after the new file took the name fails; the previous one's does not.
                AperturaOsservata apertura(database.percorso(), [](int volta) { return volta != 1; });
                clsHuffman h;
                try {
                    manutenzione::ripristinaArchivio(h, backup);
                } catch (const Errore &) {
                    return;
                }
                throw std::runtime_error("the restore went through");
            },
            [&](const ChiamataDiSistema &chiamata) {
                // Only the first rename or removal is acted on, on entry and before any copy has
                // been swapped, so the substitution happens once.
                if (chiamata.finita || !messoAlNome.isEmpty() || !(chiamata.rinomina() || chiamata.rimuove()))
                    return Seguito::Continua;
                const QString nome = QFile::decodeName(chiamata.primoPercorso());
                // Only a path in the database folder whose file name matches the dated pattern
                // counts.
                if (QFileInfo(nome).absolutePath() != database.cartella() || !datata.match(QFileInfo(nome).fileName()).hasMatch())
                    return Seguito::Continua;
                // The dated copy goes aside, and the other user's file takes its name.
                messoAlNome = nome;
                QFile::rename(nome, nome + QStringLiteral(".spostata"));
                scriviContenuto(nome, appunti);
                return Seguito::Continua;
            });
        if (!esito.tracciato)
            QSKIP("cannot watch a child process's calls here");
        QVERIFY(esito.concluso);
        // If messoAlNome is still empty, no rename or removal of a dated copy happened, and the
        // case was never exercised.
        QVERIFY(!messoAlNome.isEmpty());
        QFile messo(messoAlNome);
        QVERIFY(messo.open(QIODevice::ReadOnly));
        // The notes must still be there, unchanged: the restore did not remove or replace a file
        // it had not put there.
        QCOMPARE(messo.readAll(), appunti);
        QCOMPARE(righeDi(database.percorso()), prima);
    }

    // The owner, the permissions and the number of names of the database are read from the file
    // the program holds, never at its name: another user's file put at the name at each look by
    // name (the database put back as soon as the look is over) gives the new file neither its
    // owner nor its permissions, and hides no second name of the database. The program works on
    // the database through a link, as the user may have it.
    void statoDalFileTenuto_data()
    {
        QTest::addColumn<bool>("ripristino");
        QTest::addColumn<bool>("secondoNome");
        QTest::newRow("restore") << true << false;
        QTest::newRow("restore, database with a second name") << true << true;
        QTest::newRow("compaction") << false << false;
        QTest::newRow("compaction, database with a second name") << false << true;
    }
    void statoDalFileTenuto()
    {
        QFETCH(bool, ripristino);
        QFETCH(bool, secondoNome);
        // Changing the impostor's owner to 65534 needs root.
        if (::geteuid() != 0)
            QSKIP("needs a file of another user: run as root");
        DatabaseDiProva database(Fixture);
        QTemporaryDir altrove;
        const QString backup = backupDiAltreRighe(altrove.path());
        const QString reale = database.percorso();
        // Mode 0640 differs from the impostor's 0666, so a mode taken from the wrong file would
        // show.
        QCOMPARE(::chmod(QFile::encodeName(reale).constData(), 0640), 0);
        const QString collegamento = QDir(database.cartella()).filePath(QStringLiteral("collegamento.mdb"));
        // A relative symbolic link in the same folder; the program opens the database through it.
        QVERIFY(QFile::link(QStringLiteral("dbqveuro.mdb"), collegamento));
        // A hard link gives the database a second name. With it, the operation is expected to
        // refuse with the "ha anche altri nomi" text.
        if (secondoNome)
            QCOMPARE(::link(QFile::encodeName(reale).constData(),
                            QFile::encodeName(database.cartella() + QStringLiteral("/secondo.mdb")).constData()), 0);
        const QString impostore = QDir(database.cartella()).filePath(QStringLiteral("impostore"));
        scriviContenuto(impostore, "di un altro utente");
        QCOMPARE(::chmod(QFile::encodeName(impostore).constData(), 0666), 0);
        QCOMPARE(::chown(QFile::encodeName(impostore).constData(), 65534, 65534), 0);
        const QByteArray impronta = improntaFile(reale);
        // The side name where the real database waits while the impostor stands at its name.
        const QString accantonato = reale + QStringLiteral(".accantonato");

        const EsitoTracciato esito = eseguiTracciato(
            [&] {
                // The context is opened through the link, not at the real path.
                contesto().ricarica(collegamento);
                try {
                    clsHuffman h;
                    ripristinoOCompattazione(ripristino, h, backup);
                } catch (const Errore &errore) {
                    // With a second name, this refusal is the expected outcome; any other error is
                    // rethrown and fails the run.
                    if (secondoNome && errore.descrizione().contains(QStringLiteral("ha anche altri nomi")))
                        return;
                    throw;
                }
                if (secondoNome)
                    throw std::runtime_error("a database with a second name replaced");
            },
            [&](const ChiamataDiSistema &chiamata) {
                // On entry to each by-name stat of the real path, the impostor is swapped in. When
                // the call finishes, both files are swapped back. So a look by name sees the
                // impostor, while reads from the held file see the database.
                if (chiamata.leggeStatoPerNome() && chiamata.primoPercorso() == QFile::encodeName(reale)) {
                    if (!chiamata.finita)
                        (void)(QFile::rename(reale, accantonato) && QFile::rename(impostore, reale));
                    else
                        (void)(QFile::rename(reale, impostore) && QFile::rename(accantonato, reale));
                }
                return Seguito::Continua;
            });
        if (!esito.tracciato)
            QSKIP("cannot watch a child process's calls here");
        QVERIFY(esito.concluso);
        struct stat stato{};
        // lstat on the real path reads the file at that name itself.
        QCOMPARE(::lstat(QFile::encodeName(reale).constData(), &stato), 0);
        // Owner root and mode 0640 must come from the database, not the impostor's 65534 and 0666.
        QCOMPARE(stato.st_uid, uid_t(0));
        QCOMPARE(stato.st_mode & 07777, mode_t(0640));
        // the link still leads to the database
        QVERIFY(QFileInfo(collegamento).isSymLink());
        // With a second name the database bytes must be untouched. After a restore without one,
        // the rows must be those of altro.mdb in altrove. A compaction without a second name is
        // checked only for owner, mode and link.
        if (secondoNome)
            QCOMPARE(improntaFile(reale), impronta);
        else if (ripristino)
            QCOMPARE(righeDi(reale), righeDi(altrove.filePath(QStringLiteral("altro.mdb"))));
    }

    // Where the rename that never replaces is missing (an older kernel answers ENOSYS, file systems
    // EINVAL or EOPNOTSUPP), the previous database takes its dated name by a second name all the
    // same, and the restore goes through. Run in a child, whose calls are refused.
    void senzaRinominaCheNonSostituisce_data()
    {
        QTest::addColumn<int>("errore");
        QTest::newRow("EINVAL") << EINVAL;
        QTest::newRow("ENOSYS") << ENOSYS;
        QTest::newRow("EOPNOTSUPP") << EOPNOTSUPP;
    }
    void senzaRinominaCheNonSostituisce()
    {
        QFETCH(int, errore);
        DatabaseDiProva database(Fixture);
        QTemporaryDir altrove;
        const QString backup = backupDiAltreRighe(altrove.path());
        const QStringList prima = righeDi(database.percorso());
        FiglioSospeso figlio([&] {
            // In the child, renameat2 is made to fail with the row's error number. If that cannot
            // be set up, the child returns and the check fails.
            if (!negaChiamata(__NR_renameat2, errore))
                return;
            contesto().ricarica(database.percorso());
            clsHuffman h;
            try {
                manutenzione::ripristinaArchivio(h, backup);
            } catch (const Errore &e) {
                qWarning("%s", qPrintable(e.descrizione()));
                return;
            }
            // On success the child stops here, and the parent inspects the folder while the child
            // is held.
            FiglioSospeso::fermaQui();
        });
        QVERIFY(figlio.fermo());
        // The held child is ended once the parent has seen it stopped.
        figlio.uccidi();
        const QStringList presenti = fileIn(database.cartella());
        // Two files are expected: dbqveuro.mdb, first, and one other name.
        QCOMPARE(presenti.size(), 2);
        QCOMPARE(presenti[0], QStringLiteral("dbqveuro.mdb"));
        // The other file holds the rows from before the restore, which shows the previous database
        // kept under its own name.
        QCOMPARE(righeDi(QDir(database.cartella()).filePath(presenti[1])), prima);
    }

    // A file put in the database's place belongs to whoever made it: another user may not give it
    // the database's owner and group, and those who shared the database could lose it. A compaction
    // or a restore by such a user is refused before any work, nothing replaced and nothing left;
    // so in a folder with the sticky bit, where the rename itself would fail at the end.
    // So also when the user owns the database but is not in its group, who is told what would let
    // them run it.
    void sostituzioneSenzaProprietario_data()
    {
        QTest::addColumn<QString>("operazione");
        QTest::addColumn<int>("modiCartella");
        QTest::addColumn<bool>("dellUtente"); // the database the ordinary user's, in root's group
        QTest::newRow("compaction, shared folder") << "compattazione" << 0777 << false;
        QTest::newRow("compaction, sticky folder") << "compattazione" << 01777 << false;
        QTest::newRow("restore, shared folder") << "ripristino" << 0777 << false;
        QTest::newRow("restore, sticky folder") << "ripristino" << 01777 << false;
        QTest::newRow("compaction, the user's database in another group") << "compattazione" << 0777 << true;
        QTest::newRow("restore, the user's database in another group, sticky folder") << "ripristino" << 01777 << true;
    }
    void sostituzioneSenzaProprietario()
    {
        QFETCH(QString, operazione);
        QFETCH(int, modiCartella);
        QFETCH(bool, dellUtente);
        if (::geteuid() != 0)
            QSKIP("needs a database of another user: run as root");
        DatabaseDiProva database(Fixture); // root's
        QTemporaryDir altrove;
        const QString backup = backupDiAltreRighe(altrove.path());
        apriATutti(altrove.path());
        // The folder mode comes from the row, 0777 or 01777 with the sticky bit. The database is
        // made 0666 so the ordinary user can write it.
        QVERIFY(::chmod(QFile::encodeName(database.cartella()).constData(), mode_t(modiCartella)) == 0);
        QVERIFY(::chmod(QFile::encodeName(database.percorso()).constData(), 0666) == 0);
        const uid_t nessuno = 65534; // the ordinary user the test runs as
        // In these rows the database belongs to 65534 while its group stays 0.
        if (dellUtente)
            QCOMPARE(::chown(QFile::encodeName(database.percorso()).constData(), nessuno, 0), 0);
        // The fingerprint is taken before the user switches, to prove afterwards that the bytes
        // did not change.
        const QByteArray impronta = improntaFile(database.percorso());
        impostazioniATutti();
        UtenteComune utente;
        if (!utente.attivo())
            QSKIP("cannot run as an ordinary user, for whom file modes count");
        // The database is opened after the switch, and must not be read-only; otherwise a refusal
        // could come from the connection rather than from the ownership check.
        database.apriComeConnessioneProgramma();
        QVERIFY(!contesto().connessione().soloLettura());
        const QStringList prima = righe(contesto().connessione());

        QString detto;
        if (operazione == QLatin1String("ripristino")) {
            clsHuffman h;
            try {
                manutenzione::ripristinaArchivio(h, backup);
            } catch (const Errore &errore) {
                detto = errore.descrizione();
            }
        } else {
            // The compaction reports through a dialog instead of throwing. Exactly one message
            // must appear, and its generic first line is removed so the rest compares like the
            // restore's description.
            DialoghiScriptati dialoghi;
            CompattaArchivio();
            QCOMPARE(dialoghi.messaggi.size(), 1);
            detto = dialoghi.messaggi[0].testo;
            detto.remove(QStringLiteral("Errore durante la riorganizzazione dell'archivio. Ripetere l'operazione\n"));
        }
        // The database owned by the user but not in the user's group gets the message naming the
        // missing group; otherwise the message names root as owner and group.
        if (dellUtente)
            QCOMPARE(detto, QStringLiteral("Il database '%1' appartiene al gruppo root, di cui l'utente nobody non fa "
                                           "parte: il nuovo file non potrebbe averne il gruppo, e chi condivide il "
                                           "database potrebbe perderne l'accesso. Per eseguire l'operazione l'utente "
                                           "nobody deve far parte del gruppo root. Il database non è stato modificato.")
                                .arg(database.percorso()));
        else
            QCOMPARE(detto, QStringLiteral("Il database '%1' appartiene all'utente root e al gruppo root: questo utente "
                                           "non può sostituirlo conservandone il proprietario e il gruppo, e chi lo "
                                           "condivide potrebbe perderne l'accesso. Eseguire l'operazione come l'utente "
                                           "root. Il database non è stato modificato.")
                                .arg(database.percorso()));
        QCOMPARE(improntaFile(database.percorso()), impronta);
        // The owner is unchanged: nobody where the row made the database the user's, root
        // otherwise.
        QCOMPARE(QFileInfo(database.percorso()).ownerId(), dellUtente ? nessuno : 0u);
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        QVERIFY(contesto().aperto());
        QCOMPARE(righe(contesto().connessione()), prima);
    }
};

// Registers the test class with the test registry. The moc include that follows is needed because
// a Q_OBJECT class is declared in this .cpp file.
QV_REGISTER_TEST(tst_Ripristino);
#include "tst_Ripristino.moc"
