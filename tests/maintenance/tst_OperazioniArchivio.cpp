/*
 * Tests the program's maintenance operations on its database: backup (the database coded by
 * clsHuffman into a destination file), restore from such a file, and compaction. It also checks
 * what each one leaves on disk. Each slot builds a DatabaseDiProva from the Fixture SQL, usually
 * opens it as the program's connection in the shared contesto(), and runs one manutenzione call.
 * It then compares the captured texts (Messaggi on the codec, DialoghiScriptati for compaction
 * dialogs), the files listed by fileIn, and the fingerprints of the user's files. Data-driven
 * slots take their rows from the matching _data slot through QFETCH, and cases that depend on file
 * modes skip unless they can run as an ordinary user or as root.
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
#include "support/FileSystemDiProva.h"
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
#include <unistd.h>

#include "OperazioniArchivioComuni.h"

using namespace testsupport;
using namespace provearchivio;

// The backup of the database in use, and what every operation on the database leaves behind it.
class tst_OperazioniArchivio : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and every data row, closing the shared program context if a
    // test left it open, so the next test opens its own database without finding the previous
    // connection.
    void cleanup()
    {
        if (contesto().aperto())
            contesto().chiudi();
    }

    void backupERipristino()
    {
        // Rows enough for the snapshot to take a while, letting the window paint meanwhile.
        DatabaseDiProva database(Fixture + QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
            "INSERT INTO Comuni (Comune, Provincia) SELECT 'Comune ' || i, 'XX' FROM n;"));
        // The connection is opened before loading data: caricaDati fills the context's company
        // data, which is compared after the restore to show it was reloaded.
        database.apriComeConnessioneProgramma();
        contesto().caricaDati();
        // Rows at backup time, compared later with the decoded backup and with the restored
        // database.
        const QStringList allaCopia = righe(contesto().connessione());
        QTemporaryDir destinazione;
        const QString backup = destinazione.filePath(QStringLiteral("DBQVEURO_Backup.bk"));

        clsHuffman h;
        // Messaggi collects the texts the codec reports; they are the only feedback the backup and
        // restore give, so each test compares them exactly.
        Messaggi messaggi(h);
        int attese = 0;
        // The callback counts how often the backup waited; with 5000 extra rows the snapshot takes
        // long enough that at least one call must happen, as checked below.
        QVERIFY(manutenzione::backupArchivio(h, backup, [&] { ++attese; }));
        QCOMPARE(messaggi.testi, QStringList{MessaggioBackupFatto});
        // Only the database remains beside itself, so the temporary snapshot was removed after
        // coding.
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")}); // no snapshot left
        QVERIFY(attese > 0);

        // The backup holds the database still encrypted, with its rows.
        QByteArray inizio;
        {
            // Decodes the backup back to a plain file so its bytes and rows can be inspected.
            h.decodificaFile(backup, destinazione.filePath(QStringLiteral("decodificato.mdb")));
            QFile decodificato(destinazione.filePath(QStringLiteral("decodificato.mdb")));
            QVERIFY(decodificato.open(QIODevice::ReadOnly));
            inizio = decodificato.read(16);
        }
        // An unencrypted SQLite file starts with the "SQLite format 3" header, so a decoded file
        // without it shows the backup carries the database still encrypted.
        QVERIFY(!inizio.startsWith("SQLite format 3"));
        // righeDi reads the rows of the decoded file; equality with allaCopia shows the backup
        // holds the data as it was.
        QCOMPARE(righeDi(destinazione.filePath(QStringLiteral("decodificato.mdb"))), allaCopia);

        // Changed after the backup: the restore brings the backup's rows back and keeps the changed file.
        contesto().connessione().esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES ('Como')"));
        // The company name is changed and reloaded into the context, so the check after the
        // restore can tell a reload from stale data.
        contesto().connessione().esegui(QStringLiteral("UPDATE DatiAzienda SET RagioneSocialeRiga1 = 'Cambiata'"));
        contesto().caricaDati();
        const QStringList cambiate = righe(contesto().connessione());
        // A mode the restore must carry to the restored file: read and write for the owner, read
        // for the group, nothing for others.
        const auto permessi = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(database.percorso(), permessi));
        // Clears the backup's message so only the restore's text is compared.
        messaggi.testi.clear();
        manutenzione::ripristinaArchivio(h, backup);

        QCOMPARE(messaggi.testi, QStringList{Ripristinato});
        QVERIFY(contesto().aperto());
        // The connection is reopened at the database's own path, not at a work copy.
        QCOMPARE(contesto().connessione().percorso(), database.percorso());
        QCOMPARE(righe(contesto().connessione()), allaCopia);
        QVERIFY(contesto().datiAzienda.RagioneSocialeRiga1 != QStringLiteral("Cambiata")); // reloaded from the file
        // With PermessiUtente's bits masked out, the mode must equal the one set before the
        // restore.
        QCOMPARE(QFile::permissions(database.percorso()) & ~PermessiUtente, permessi); // nobody else can read it now
        const QStringList presenti = fileIn(database.cartella());
        // Exactly two files: the restored database and the copy of the changed file kept under a
        // dated name.
        QCOMPARE(presenti.size(), 2);
        QCOMPARE(presenti[0], QStringLiteral("dbqveuro.mdb"));
        // Example of a matching name: dbqveuro_20240131_120000.mdb, eight digits, underscore, six
        // digits.
        QVERIFY2(QRegularExpression(QStringLiteral("^dbqveuro_\\d{8}_\\d{6}\\.mdb$")).match(presenti[1]).hasMatch(),
                 qPrintable(presenti[1]));
        // The dated copy holds the rows as they were just before the restore, with Como and the
        // changed company name.
        QCOMPARE(righeDi(QDir(database.cartella()).filePath(presenti[1])), cambiate);
    }

    // What backups, restores and compactions cut short left goes with the next operation, whichever
    // it is: their work folders, with what is in them, beside the database and at the backup's
    // destination. A running process's work folder stays, and so does everything of the user's:
    // the database, dated copies, backups, files under the names work files once had (empty ones
    // too), a folder named like a work folder that is none, a link so named.
    void avanziDiOperazioniInterrotte_data()
    {
        // One row per operation; each sets up the same leftovers and must remove them while
        // keeping everything else.
        QTest::addColumn<QString>("operazione");
        QTest::newRow("backup") << "backup";
        QTest::newRow("restore") << "ripristino";
        QTest::newRow("compaction") << "compattazione";
    }
    void avanziDiOperazioniInterrotte()
    {
        QFETCH(QString, operazione);
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        QTemporaryDir altrove;
        const QString backup = altrove.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        clsHuffman h;
        // The backup that the restore row needs is made first, before any leftovers exist.
        QVERIFY(manutenzione::backupArchivio(h, backup));
        const QDir cartella(database.cartella());
        // A running operation's, made first: making a work folder clears the leftovers.
        const CartellaDiLavoro inCorso(cartella.path());
        ::close(inCorso.crea(QStringLiteral("temp_db.mdb"), O_WRONLY, 0600));
        // The running operation's work folder is the only one present at this point, hence index
        // 0; it must survive the operation.
        const QString tenuta = cartella.filePath(cartelleDiLavoro(cartella.path()).value(0));
        QStringList avanzi;
        // lasciaLavoriInterrotti makes one interrupted work folder for each given file name; their
        // folder names are collected as the leftovers expected to go.
        for (const QString &avanzo : lasciaLavoriInterrotti(cartella.path(),
                                                            {QStringLiteral("temp_db.mdb"), QStringLiteral("DBQVEURO_bk.mdb"),
                                                             QStringLiteral("DBQVEURO_istantanea.mdb")},
                                                            "di un'operazione interrotta"))
            avanzi << QFileInfo(avanzo).fileName();
        QCOMPARE(avanzi.size(), 3);
        // A leftover work folder also at the backup's destination; the backup row later checks
        // that only the backup and the user's file remain there.
        QVERIFY(!lasciaLavoroInterrotto(altrove.path(), QStringLiteral("nuovo"), "di un backup interrotto").isEmpty());
        // made, and stopped before it was marked
        avanzi << CartellaDiLavoro::prefisso() + QStringLiteral("vuota123");
        // An empty folder with the work prefix, made but never marked, is still counted among the
        // leftovers.
        QVERIFY(QDir().mkdir(cartella.filePath(avanzi.last())));
        // The user's files under names that work files use or once used, some empty; each must
        // keep its exact bytes, so neither a name nor emptiness makes a file a leftover.
        const std::map<QString, QByteArray> dellUtente{
            {QStringLiteral("DBQVEURO_Backup.bk"), "un backup dell'utente"},
            {QStringLiteral("appunti.txt"), "appunti"},
            {QStringLiteral("dbqveuro_20240131_120000.mdb"), "una copia datata"},
            {QStringLiteral("temp_db.mdb"), QByteArray()},
            {QStringLiteral("DBQVEURO_bk.mdb"), "un file dell'utente"},
            {QStringLiteral("DBQVEURO_istantanea-1.mdb"), QByteArray()},
            {QStringLiteral("DBQVEURO_Backup.bk.tmp-1-1"), QByteArray()}};
        for (const auto &[nome, dati] : dellUtente)
            scriviContenuto(cartella.filePath(nome), dati);
        // A user file at the destination named like a temporary backup file, which the backup row
        // expects to find afterwards.
        scriviContenuto(altrove.filePath(QStringLiteral("DBQVEURO_Backup.bk.tmp-1-1")), QByteArray());
        // A folder named like a work folder but holding the user's file: not a work folder, so it
        // stays with its content.
        const QString nonDiLavoro = cartella.filePath(CartellaDiLavoro::prefisso() + QStringLiteral("abcdefgh"));
        QVERIFY(QDir().mkdir(nonDiLavoro));
        scriviContenuto(nonDiLavoro + QStringLiteral("/segno"), "dell'utente");
        // A symbolic link named like a work folder; it must still be a link afterwards, neither
        // followed nor removed.
        QVERIFY(QFile::link(cartella.filePath(QStringLiteral("appunti.txt")),
                            cartella.filePath(CartellaDiLavoro::prefisso() + QStringLiteral("zzzzzzzz"))));
        // The expected listing afterwards is everything present now minus the leftovers, which
        // keeps the running folder, the non-work folder and the link.
        QStringList restano = fileIn(cartella.path());
        QCOMPARE(cartelleDiLavoro(cartella.path()).size(), 6);
        restano.removeIf([&](const QString &nome) { return avanzi.contains(nome); });

        // Captures the dialog texts shown by the compaction, which reports through dialogs rather
        // than through the codec's messages.
        DialoghiScriptati dialoghi;
        if (operazione == QLatin1String("backup")) {
            QVERIFY(manutenzione::backupArchivio(h, backup));
            // At the destination only the new backup and the user's file remain; the interrupted
            // backup's work folder is gone.
            QCOMPARE(fileIn(altrove.path()),
                     (QStringList{QStringLiteral("DBQVEURO_Backup.bk"), QStringLiteral("DBQVEURO_Backup.bk.tmp-1-1")}));
        } else if (operazione == QLatin1String("ripristino")) {
            manutenzione::ripristinaArchivio(h, backup);
        } else {
            CompattaArchivio();
            QCOMPARE(dialoghi.testi(), QStringList{QStringLiteral("Compattazione dati completata!")});
        }
        QStringList presenti = fileIn(cartella.path());
        // the copy this restore kept
        if (operazione == QLatin1String("ripristino"))
            presenti.removeIf([](const QString &nome) {
                // Drops the dated copy this restore made, meaning any dbqveuro_ name except the
                // user's own dated copy, so the rest compares with restano.
                return nome != QLatin1String("dbqveuro_20240131_120000.mdb") && nome.startsWith(QLatin1String("dbqveuro_"));
            });
        QCOMPARE(presenti, restano);
        // Each user file's content fingerprint must equal the hash of the bytes written;
        // improntaDi hashes the expected data.
        for (const auto &[nome, dati] : dellUtente)
            QCOMPARE(improntaFile(cartella.filePath(nome)), improntaDi(dati));
        // The running operation's work folder and its file are untouched.
        QVERIFY(QFile::exists(tenuta + QStringLiteral("/temp_db.mdb")));
        QVERIFY(QFile::exists(nonDiLavoro + QStringLiteral("/segno")));
        QVERIFY(QFileInfo(cartella.filePath(CartellaDiLavoro::prefisso() + QStringLiteral("zzzzzzzz"))).isSymLink());
    }

    // A database named as the program's work files are is backed up, restored and compacted as
    // any other: its work is done elsewhere.
    void databaseColNomeDiUnFileDiLavoro_data()
    {
        // Each row names the database like one operation's work file and runs that same operation
        // on it.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("operazione");
        QTest::newRow("backup of DBQVEURO_istantanea.mdb") << "DBQVEURO_istantanea.mdb" << "backup";
        QTest::newRow("compaction of temp_db.mdb") << "temp_db.mdb" << "compattazione";
        QTest::newRow("restore of DBQVEURO_bk.mdb") << "DBQVEURO_bk.mdb" << "ripristino";
    }
    void databaseColNomeDiUnFileDiLavoro()
    {
        QFETCH(QString, nome);
        QFETCH(QString, operazione);
        QTemporaryDir cartella, altrove;
        const QString percorso = cartella.filePath(nome);
        // The database is created alone in a fresh folder, under the chosen name.
        creaDatabase(percorso, Fixture);
        // backupDiAltreRighe writes a backup of a database with different rows; delBackup reads
        // those rows from altro.mdb, so a restore can be recognised by its data.
        const QString backup = backupDiAltreRighe(altrove.path());
        const QStringList delBackup = righeDi(altrove.filePath(QStringLiteral("altro.mdb")));
        // Opened directly at the chosen path, so the program's database carries the work file's
        // name.
        contesto().apri(percorso);
        const QStringList prima = righe(contesto().connessione());
        clsHuffman h;
        Messaggi messaggi(h);
        DialoghiScriptati dialoghi;
        if (operazione == QLatin1String("backup")) {
            const QString nuovo = altrove.filePath(QStringLiteral("nuovo.bk"));
            QVERIFY(manutenzione::backupArchivio(h, nuovo));
            // The new backup, decoded, must hold the rows the open database had.
            h.decodificaFile(nuovo, altrove.filePath(QStringLiteral("decodificato.mdb")));
            QCOMPARE(righeDi(altrove.filePath(QStringLiteral("decodificato.mdb"))), prima);
        } else if (operazione == QLatin1String("compattazione")) {
            CompattaArchivio();
            QCOMPARE(dialoghi.testi(), QStringList{QStringLiteral("Compattazione dati completata!")});
        } else {
            manutenzione::ripristinaArchivio(h, backup);
            QCOMPARE(messaggi.testi, QStringList{Ripristinato});
        }
        QVERIFY(contesto().aperto());
        QCOMPARE(contesto().connessione().percorso(), percorso);
        // After a restore the rows are the backup's; after a backup or compaction they are
        // unchanged.
        QCOMPARE(righe(contesto().connessione()), operazione == QLatin1String("ripristino") ? delBackup : prima);
        // besides the copy a restore keeps
        QCOMPARE(fileIn(cartella.path()).filter(QRegularExpression(QStringLiteral("^(?!.*_\\d{8}_\\d{6}\\.mdb$)"))),
                 QStringList{nome});
    }

    // The snapshot the backup codes is made beside the database, or beside the backup when the
    // database's folder cannot take it; the system's temporary folder, which may hold far less
    // than the database, is not needed at all.
    void backupSenzaCartellaTemporanea_data()
    {
        // In both rows the temporary folder is read-only; in the second the database folder is
        // too, so the snapshot has to go beside the backup.
        QTest::addColumn<bool>("cartellaDatabaseScrivibile");
        QTest::newRow("temporary folder read-only") << true;
        QTest::newRow("temporary and database folders read-only") << false;
    }
    void backupSenzaCartellaTemporanea()
    {
        QFETCH(bool, cartellaDatabaseScrivibile);
        DatabaseDiProva database(Fixture);
        QTemporaryDir temporanea, destinazione;
        // apriATutti opens the destination folder to everyone, so the ordinary user can write the
        // backup there.
        apriATutti(destinazione.path());
        // The user may read it but not write in it.
        QFile::setPermissions(temporanea.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                                     QFile::ReadOther | QFile::ExeOther);
        impostaPermessi(database, cartellaDatabaseScrivibile ? Permessi::Scrivibili : Permessi::CartellaSoloLettura);
        // TMPDIR is pointed at the read-only folder; the scope guard puts back the previous value
        // when the test leaves, even when a QVERIFY returns early.
        const QByteArray tmpdir = qgetenv("TMPDIR");
        const auto ripristinaTmpdir = qScopeGuard([&] { qputenv("TMPDIR", tmpdir); });
        qputenv("TMPDIR", QFile::encodeName(temporanea.path()));
        const QString backup = destinazione.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        // Opened first, so that the start-up's settings are saved where the user could not.
        database.apriComeConnessioneProgramma();
        // Rows at backup time, read before switching user.
        const QStringList allaCopia = righe(contesto().connessione());
        QString cartellaIstantanea;
        {
            // The backup runs inside the UtenteComune scope as an ordinary user; without one the
            // test is skipped, since file modes would not stop root.
            UtenteComune utente;
            if (!utente.attivo())
                QSKIP("cannot run as an ordinary user, for whom file modes count");
            clsHuffman h;
            Messaggi messaggi(h);
            // On each progress call, looks for a work folder holding the snapshot in each of the
            // three candidate folders and records where it was found.
            QVERIFY(manutenzione::backupArchivio(h, backup, [&] {
                for (const QString &cartella : {database.cartella(), destinazione.path(), temporanea.path()})
                    if (!fileNelLavoro(cartella, QStringLiteral("DBQVEURO_istantanea.mdb")).isEmpty())
                        cartellaIstantanea = cartella;
            }));
            QCOMPARE(messaggi.testi, QStringList{MessaggioBackupFatto});
            // The context is closed while still the ordinary user.
            contesto().chiudi();
        }
        // Example: with the database folder writable the snapshot must have been beside the
        // database, otherwise beside the backup, never in the temporary folder.
        QCOMPARE(cartellaIstantanea, cartellaDatabaseScrivibile ? database.cartella() : destinazione.path());
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        QCOMPARE(fileIn(destinazione.path()), QStringList{QStringLiteral("DBQVEURO_Backup.bk")});
        // The temporary folder stays empty, so the operation never wrote into it.
        QCOMPARE(fileIn(temporanea.path()), QStringList());
        QTemporaryDir verifica;
        const QString decodificato = verifica.filePath(QStringLiteral("decodificato.mdb"));
        // A fresh codec decodes the backup, with no state from the one that coded it.
        clsHuffman h;
        h.decodificaFile(backup, decodificato);
        QCOMPARE(righeDi(decodificato), allaCopia);
    }

    void backupFallito_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("messaggio");
        // Each expected text has %1 for the test folder, filled in by the test; the first names a
        // subfolder that does not exist.
        QTest::newRow("destination folder missing")
            << "cartella" << "76\nImpossibile scrivere il file '%1/manca/DBQVEURO_Backup.bk': Impossibile trovare il percorso";
        QTest::newRow("medium full while coding")
            << "pieno codifica"
            << "61\nImpossibile scrivere il file '%1/DBQVEURO_Backup.bk': Disco pieno: non c'è spazio sufficiente nella "
               "cartella '%1'.";
    }
    void backupFallito()
    {
        QFETCH(QString, caso);
        QFETCH(QString, messaggio);
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        QTemporaryDir cartella;
        QString backup = cartella.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        // A previous backup at the name must survive the failed attempt, as the last check shows.
        scriviContenuto(backup, "il backup precedente");
        if (caso == QLatin1String("cartella"))
            backup = cartella.filePath(QStringLiteral("manca/DBQVEURO_Backup.bk"));
        // Fingerprint of the database before the attempt, to show a failed backup does not change
        // it.
        const QByteArray prima = improntaFile(database.percorso());
        clsHuffman h;
        Messaggi messaggi(h);
        bool fatto = true;
        {
            // Optional so the limit is set only once, at the first progress signal: the snapshot
            // already exists by then, so the limit hits the coded output.
            std::optional<DiscoPieno> pieno;
            if (caso == QLatin1String("pieno codifica")) {
                // the snapshot (in the database's folder) is made first, then the limit bites the backup
                QObject::connect(&h, &clsHuffman::Progress, &h, [&](int) {
                    if (!pieno)
                        pieno.emplace(16 * 1024);
                });
            }
            // The limit ends with the scope, before the checks that follow.
            fatto = manutenzione::backupArchivio(h, backup);
        }
        QVERIFY(!fatto);
        // arg fills every %1 with the folder's path.
        QCOMPARE(messaggi.testi, QStringList{messaggio.arg(cartella.path())});
        QCOMPARE(improntaFile(database.percorso()), prima);
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        QCOMPARE(fileIn(cartella.path()), QStringList{QStringLiteral("DBQVEURO_Backup.bk")});
    }

    // A backup folder the user may not write in is named; in a folder all may write in but only
    // the owner of a file may replace it (the sticky bit, as /tmp has), another user's file at the
    // backup's name is said to be theirs. It stays as it was, and nothing is left anywhere.
    void backupInCartellaNonScrivibile_data()
    {
        // In one row the folder is not writable by the user; in the other it is sticky and
        // world-writable, holding another user's file at the backup's name. The motivo text
        // carries %2 for the folder.
        QTest::addColumn<bool>("altrui");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("folder not writable") << false << "non si può scrivere nella cartella '%2'.";
        QTest::newRow("another user's file in a sticky folder")
            << true << "il file con questo nome appartiene all'utente root, e nella cartella '%2' solo chi lo possiede "
                       "può sostituirlo.";
    }
    void backupInCartellaNonScrivibile()
    {
        QFETCH(bool, altrui);
        QFETCH(QString, motivo);
        DatabaseDiProva database(Fixture);
        // Opens the database folder to everyone and gives others read and write on the database,
        // so the ordinary user can open and use it.
        apriATutti(database.cartella());
        QFile::setPermissions(database.percorso(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                                       QFile::WriteOther);
        QTemporaryDir cartella;
        const QString backup = cartella.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        if (altrui) {
            scriviContenuto(backup, "il backup di un altro utente");
            // The existing backup is writable only by its owner, so the ordinary user cannot
            // change it in place.
            QVERIFY(QFile::setPermissions(backup, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
            // 01777 gives the folder read, write and search for all plus the sticky bit; ::chmod
            // returns 0 on success.
            QCOMPARE(::chmod(QFile::encodeName(cartella.path()).constData(), 01777), 0);
        } else {
            // Others may read and search the folder but not write in it.
            QFile::setPermissions(cartella.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ReadOther | QFile::ExeOther);
        }
        impostazioniATutti();
        UtenteComune utente;
        if (!utente.attivo())
            QSKIP("cannot run as an ordinary user, for whom file modes count");
        // Opened after switching user, so the connection belongs to the ordinary user.
        database.apriComeConnessioneProgramma();
        clsHuffman h;
        Messaggi messaggi(h);
        QVERIFY(!manutenzione::backupArchivio(h, backup));
        // arg fills %1 with the backup's path and %2, carried by motivo, with its folder.
        QCOMPARE(messaggi.testi, QStringList{(QStringLiteral("70\nImpossibile scrivere il file '%1': Autorizzazione "
                                                             "negata: ") + motivo).arg(backup, cartella.path())});
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        // Nothing is left in either case: the not-writable folder stays empty, and the sticky one
        // holds only the other user's file.
        QCOMPARE(fileIn(cartella.path()), altrui ? QStringList{QStringLiteral("DBQVEURO_Backup.bk")} : QStringList());
        if (altrui)
            QCOMPARE(improntaFile(backup), improntaDi("il backup di un altro utente"));
    }

    // A backup into a folder of a read-only file system says so, naming the folder: the backup
    // there stays as it was.
    void backupSuFileSystemDiSolaLettura()
    {
        // A tmpfs of 1024 * 1024 size; mounting it needs root, otherwise the test is skipped.
        FileSystemDiProva disco(FileSystemDiProva::Tipo::Tmpfs, 1024 * 1024);
        if (!disco.montato())
            QSKIP("cannot mount a file system here: run as root");
        const QString backup = disco.percorso() + QStringLiteral("/DBQVEURO_Backup.bk");
        // The earlier backup is written while the file system is still writable, then it is made
        // read-only.
        scriviContenuto(backup, "il backup precedente");
        QVERIFY(disco.rendiSoloLettura());
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        clsHuffman h;
        Messaggi messaggi(h);
        QVERIFY(!manutenzione::backupArchivio(h, backup));
        QCOMPARE(messaggi.testi, QStringList{QStringLiteral("70\nImpossibile scrivere il file '%1': File system di sola "
                                                            "lettura: non si può scrivere nella cartella '%2'.")
                                                 .arg(backup, disco.percorso())});
        // The earlier backup's bytes are unchanged.
        QCOMPARE(improntaFile(backup), improntaDi("il backup precedente"));
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
    }

    void backupIstantaneaFallita()
    {
        // The snapshot cannot be written beside the database nor beside the backup: reported in
        // the codec's way, naming the folder where room was missing, nothing left behind.
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        QTemporaryDir cartella;
        const QString backup = cartella.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        clsHuffman h;
        Messaggi messaggi(h);
        bool fatto = true;
        {
            // The limit holds for the whole backup, so the snapshot fails both beside the database
            // and beside the backup; it is lifted at the end of the scope.
            DiscoPieno pieno(8 * 1024);
            fatto = manutenzione::backupArchivio(h, backup);
        }
        QVERIFY(!fatto);
        QCOMPARE(messaggi.testi.size(), 1);
        // Exactly one message, naming the backup's folder as the place where room was missing.
        QCOMPARE(messaggi.testi[0],
                 QStringLiteral("61\nDisco pieno: non c'è spazio sufficiente nella cartella '%1'.").arg(cartella.path()));
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        QVERIFY(fileIn(cartella.path()).isEmpty());
        // The failure leaves the program's database open.
        QVERIFY(contesto().aperto());
    }

    // The backup saves the database the program has open, whatever the file at its path became
    // meanwhile: replaced from outside, or removed, when the open file may be its only copy.
    void backupDelDatabaseAperto_data()
    {
        // One row replaces the file at the database's path with another database; the other
        // removes it.
        QTest::addColumn<bool>("rimosso");
        QTest::newRow("file replaced from outside") << false;
        QTest::newRow("file removed") << true;
    }
    void backupDelDatabaseAperto()
    {
        QFETCH(bool, rimosso);
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        const QStringList aperte = righe(contesto().connessione());
        if (rimosso) {
            // The file is removed while the program's connection still has it open.
            QVERIFY(QFile::remove(database.percorso()));
        } else {
            const QString altro = database.cartella() + QStringLiteral("/altro.mdb");
            creaDatabase(altro, RigheDelBackup);
            // rename puts a different database, with the backup's rows, at the same path in one
            // step; the file the program has open is the one that must be saved.
            QCOMPARE(::rename(QFile::encodeName(altro).constData(), QFile::encodeName(database.percorso()).constData()), 0);
        }
        QTemporaryDir destinazione;
        const QString backup = destinazione.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        clsHuffman h;
        Messaggi messaggi(h);
        QVERIFY(manutenzione::backupArchivio(h, backup));
        QCOMPARE(messaggi.testi, QStringList{MessaggioBackupFatto});
        const QString decodificato = destinazione.filePath(QStringLiteral("decodificato.mdb"));
        h.decodificaFile(backup, decodificato);
        // The decoded rows equal those read through the connection before the file was touched,
        // not those of the replacing database.
        QCOMPARE(righeDi(decodificato), aperte);
        if (rimosso)
            QVERIFY(!QFile::exists(database.percorso()));
        QStringList presenti = fileIn(database.cartella());
        // When the file was removed the folder is empty; otherwise only the replacing database is
        // there, with no snapshot.
        QCOMPARE(presenti, rimosso ? QStringList{} : QStringList{QStringLiteral("dbqveuro.mdb")}); // no snapshot left
    }

    // A link at the backup's name may lead anywhere: to the database open, to another file of the
    // user's, or of another user's in a shared folder. The backup writes through none of them, nor
    // over a second name of the database: refused before anything is written, naming what is
    // there; the files stay as they were, and the program goes on writing its database.
    void backupAlNomeDiUnCollegamento_data()
    {
        // Rows: a symbolic link to the open database, a symbolic link to the user's notes, and a
        // hard link, a second name of the database.
        QTest::addColumn<QString>("alNome");
        QTest::newRow("link to the database") << "collegamento al database";
        QTest::newRow("link to another file") << "collegamento agli appunti";
        QTest::newRow("second name of the database") << "secondo nome del database";
    }
    void backupAlNomeDiUnCollegamento()
    {
        QFETCH(QString, alNome);
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        QTemporaryDir scelta;
        const QString backup = scelta.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        const QString appunti = scelta.filePath(QStringLiteral("appunti.txt"));
        scriviContenuto(appunti, "gli appunti dell'utente");
        const QByteArray databasePrima = improntaFile(database.percorso()), appuntiPrima = improntaFile(appunti);
        QString detto;
        if (alNome == QLatin1String("secondo nome del database")) {
            // ::link makes a hard link, a second directory entry for the same file, which is not a
            // symbolic link; it returns 0 on success.
            QCOMPARE(::link(QFile::encodeName(database.percorso()).constData(), QFile::encodeName(backup).constData()), 0);
            detto = QStringLiteral("'%1' è il database in uso: non viene sostituito, e non è stato scritto nulla. "
                                   "Scegliere un altro nome o un'altra cartella.");
        } else {
            // A symbolic link to the database or to the notes, chosen by whether the row's name
            // ends with "database".
            QVERIFY(QFile::link(alNome.endsWith(QLatin1String("database")) ? database.percorso() : appunti, backup));
            detto = QStringLiteral("'%1' è un collegamento a un altro file: Quorvel non scrive attraverso un "
                                   "collegamento, per non sostituire il file a cui porta, e non ha scritto nulla. "
                                   "Rimuovere il collegamento o scegliere un altro nome o un'altra cartella.");
        }
        // The link's target is recorded to show afterwards that the link itself is untouched.
        const QString collegato = QFileInfo(backup).symLinkTarget();

        clsHuffman h;
        Messaggi messaggi(h);
        QVERIFY(!manutenzione::backupArchivio(h, backup));
        // Refused with a single text, the "75\n" prefix followed by the row's wording with the
        // backup's path.
        QCOMPARE(messaggi.testi, QStringList{QStringLiteral("75\n") + detto.arg(backup)});
        QCOMPARE(improntaFile(database.percorso()), databasePrima);
        QCOMPARE(improntaFile(appunti), appuntiPrima);
        QCOMPARE(QFileInfo(backup).symLinkTarget(), collegato);
        // The chosen folder holds only the link, or second name, and the notes, with no partial
        // backup.
        QCOMPARE(fileIn(scelta.path()), (QStringList{QStringLiteral("DBQVEURO_Backup.bk"), QStringLiteral("appunti.txt")}));
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        // The program can still write its database; database.valore reads the file at its path and
        // finds the new row.
        contesto().connessione().esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES ('Crema')"));
        QCOMPARE(database.valore(QStringLiteral("SELECT count(*) FROM Comuni WHERE Comune = 'Crema'")), QStringLiteral("1"));
    }

    // What has the name a work file once had (the user's file, an empty one, a link to a copy of
    // the database) is neither removed nor followed: the operation works elsewhere and leaves it be.
    void nomeDiLavoroOccupato_data()
    {
        // Each row puts a file, an empty file or a link at a name an operation's work file once
        // had, and runs that operation.
        QTest::addColumn<QString>("operazione");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("occupante");
        QTest::newRow("user's file at the compaction's name") << "compattazione" << "temp_db.mdb" << "file";
        QTest::newRow("empty file at the compaction's name") << "compattazione" << "temp_db.mdb" << "vuoto";
        QTest::newRow("link at the compaction's name") << "compattazione" << "temp_db.mdb" << "collegamento";
        QTest::newRow("link to the database at the compaction's name")
            << "compattazione" << "temp_db.mdb" << "collegamento al database";
        QTest::newRow("user's file at the restore's name") << "ripristino" << "DBQVEURO_bk.mdb" << "file";
        QTest::newRow("link at the restore's name") << "ripristino" << "DBQVEURO_bk.mdb" << "collegamento";
        QTest::newRow("empty file at the snapshot's name") << "backup" << "DBQVEURO_istantanea-1.mdb" << "vuoto";
        QTest::newRow("link at the snapshot's name") << "backup" << "DBQVEURO_istantanea.mdb" << "collegamento";
    }
    void nomeDiLavoroOccupato()
    {
        QFETCH(QString, operazione);
        QFETCH(QString, nome);
        QFETCH(QString, occupante);
        DatabaseDiProva database(Fixture);
        QTemporaryDir altrove;
        const QString backup = backupDiAltreRighe(altrove.path());
        // The occupied name sits beside the database, where the work files once were.
        const QString occupato = QDir(database.cartella()).filePath(nome);
        const QString dellUtente = altrove.filePath(QStringLiteral("copia dell'utente.mdb"));
        // A copy of the database elsewhere, the target for links that do not lead to the database
        // itself.
        QVERIFY(QFile::copy(database.percorso(), dellUtente));
        const bool alDatabase = occupante == QLatin1String("collegamento al database");
        if (occupante.startsWith(QLatin1String("collegamento")))
            QVERIFY(QFile::link(alDatabase ? database.percorso() : dellUtente, occupato));
        else if (occupante == QLatin1String("file"))
            QVERIFY(QFile::copy(dellUtente, occupato));
        else
            scriviContenuto(occupato, QByteArray());
        // Fingerprints before the operation; through a link they read the file it leads to.
        const QByteArray impronta = improntaFile(occupato);
        const QByteArray improntaCopia = improntaFile(dellUtente);
        database.apriComeConnessioneProgramma();

        clsHuffman h;
        Messaggi messaggi(h);
        // A restore uses the backup of other rows; a backup writes a new file elsewhere.
        if (operazione == QLatin1String("ripristino"))
            manutenzione::ripristinaArchivio(h, backup);
        else if (operazione == QLatin1String("compattazione"))
            manutenzione::compattaArchivio();
        else
            QVERIFY(manutenzione::backupArchivio(h, altrove.filePath(QStringLiteral("nuovo.bk"))));
        // A link stays a link, and a file stays a file.
        QCOMPARE(QFileInfo(occupato).isSymLink(), occupante.startsWith(QLatin1String("collegamento")));
        // For a link to the database only the target is checked, since the database's content
        // changes with the operation.
        if (alDatabase)
            QCOMPARE(QFileInfo(occupato).symLinkTarget(), database.percorso());
        else
            QCOMPARE(improntaFile(occupato), impronta);
        QCOMPARE(improntaFile(dellUtente), improntaCopia);
        // No work folders remain in the database folder afterwards.
        QCOMPARE(cartelleDiLavoro(database.cartella()), QStringList());
        QVERIFY(contesto().aperto());
    }

    // Another user's work folder, left by an operation cut short, is theirs to remove: this user's
    // operation leaves it where it is and works beside it.
    void avanzoAltruiNonRimosso()
    {
        // Only root can leave a work folder that belongs to another user than the one running the
        // operation.
        if (::geteuid() != 0)
            QSKIP("needs a folder of another user: run as root");
        DatabaseDiProva database(Fixture);
        // The leftover is made while still root, so it belongs to root.
        const QString avanzo = lasciaLavoroInterrotto(database.cartella(), QStringLiteral("temp_db.mdb"),
                                                      "di una compattazione interrotta"); // root's
        QVERIFY(!avanzo.isEmpty());
        // The sticky, world-writable folder lets the ordinary user work there but not remove
        // root's folder.
        QVERIFY(::chmod(QFile::encodeName(database.cartella()).constData(), 01777) == 0);
        // Hands the database to the given ids so the ordinary user's compaction can replace it.
        QVERIFY(::chown(QFile::encodeName(database.percorso()).constData(), 65534, 65534) == 0);
        impostazioniATutti();
        UtenteComune utente;
        if (!utente.attivo())
            QSKIP("cannot run as an ordinary user, for whom file modes count");
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        CompattaArchivio();
        QCOMPARE(dialoghi.testi(), QStringList{QStringLiteral("Compattazione dati completata!")});
        // Root's leftover is still the only work folder; the compaction worked beside it and
        // cleared its own.
        QCOMPARE(cartelleDiLavoro(database.cartella()), QStringList{QFileInfo(avanzo).fileName()});
        QVERIFY(contesto().aperto());
    }
};

// Registers the test class with the shared registry; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QV_REGISTER_TEST(tst_OperazioniArchivio);
#include "tst_OperazioniArchivio.moc"
