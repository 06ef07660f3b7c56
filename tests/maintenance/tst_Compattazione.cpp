/*
 * Tests the operations that put a new file in place of the open database: the compaction, and
 * beside it the restore. Each test builds a DatabaseDiProva from the shared rows and opens it as
 * the program's connection through contesto(). It then runs CompattaArchivio, or
 * manutenzione::ripristinaArchivio on a backup written in another folder. It checks what the user
 * is told, caught by DialoghiScriptati or thrown as Errore or HuffmanError, then the file's
 * SHA-256, its mode, the folder's listing and the rows. Cases that need a refused system call or a
 * stop halfway run in a FiglioSospeso child, and the parent checks the folder once it has stopped.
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
#include <sys/syscall.h>
#include <unistd.h>

#include "OperazioniArchivioComuni.h"

using namespace testsupport;
using namespace provearchivio;

// The compaction of the database in use.
class tst_Compattazione : public QObject
{
    Q_OBJECT

private slots:
    // contesto() is one context shared by every test, so a connection a test leaves open, even one
    // that failed halfway, is closed here before the next test opens its own.
    void cleanup()
    {
        if (contesto().aperto())
            contesto().chiudi();
    }

    // A database the user may not write (the file made read-only, or its folder) is neither
    // restored nor compacted: said before anything is done, nothing replaced, nothing left.
    void databaseNonScrivibile_data()
    {
        // The operation is chosen by name in the test; the message is compared whole, and the
        // folder's one carries a %1 that the test fills with the database's folder.
        QTest::addColumn<QString>("operazione");
        QTest::addColumn<Permessi>("permessi");
        QTest::addColumn<QString>("messaggio");
        const QString file = QStringLiteral("Il database può essere solo letto: le modifiche non possono essere salvate.");
        const QString cartella = QStringLiteral("Impossibile scrivere nella cartella del database (%1): il database non "
                                                "può essere sostituito.");
        QTest::newRow("restore, read-only file") << "ripristino" << Permessi::FileSoloLettura << file;
        QTest::newRow("restore, read-only folder") << "ripristino" << Permessi::CartellaSoloLettura << cartella;
        QTest::newRow("compaction, read-only file") << "compattazione" << Permessi::FileSoloLettura << file;
        QTest::newRow("compaction, read-only folder") << "compattazione" << Permessi::CartellaSoloLettura << cartella;
        // The file may be written, but the lock file that keeps a second copy out may not: the
        // database is open for reading only, and others may be reading it.
        QTest::newRow("restore, read-only lock file") << "ripristino" << Permessi::Scrivibili << file;
        QTest::newRow("compaction, read-only lock file") << "compattazione" << Permessi::Scrivibili << file;
    }
    // The fingerprint and the permissions are taken before the switch to an ordinary user, so the
    // comparison afterwards shows the refusal changed neither the bytes nor the mode.
    void databaseNonScrivibile()
    {
        QFETCH(QString, operazione);
        QFETCH(Permessi, permessi);
        QFETCH(QString, messaggio);
        DatabaseDiProva database(Fixture);
        QTemporaryDir altrove;
        const QString backup = backupDiAltreRighe(altrove.path());
        apriATutti(altrove.path());
        impostaPermessi(database, permessi);
        if (permessi == Permessi::Scrivibili)
            scriviContenuto(db::BloccoArchivio::percorsoBloccoDi(database.percorso()), {}); // root's, 0644
        const QByteArray impronta = improntaFile(database.percorso());
        const auto permessiFile = QFile::permissions(database.percorso());
        // Only an ordinary user is bound by file modes; where the switch cannot be made, the case
        // proves nothing and is skipped.
        UtenteComune utente;
        if (!utente.attivo())
            QSKIP("cannot run as an ordinary user, for whom file modes count");
        database.apriComeConnessioneProgramma();
        // The refusal under test is the one for a database opened read-only, so the connection
        // must already be read-only before the operation starts.
        QVERIFY(contesto().connessione().soloLettura());
        const QStringList prima = righe(contesto().connessione());

        QString detto;
        // The restore reports by throwing, and either error type can carry the refusal; the codec
        // must emit no message at all, since nothing was done.
        if (operazione == QLatin1String("ripristino")) {
            clsHuffman h;
            Messaggi messaggi(h);
            try {
                manutenzione::ripristinaArchivio(h, backup);
            } catch (const HuffmanError &errore) {
                detto = clsHuffman::errorMessage(errore);
            } catch (const Errore &errore) {
                detto = errore.descrizione();
            }
            QVERIFY(messaggi.testi.isEmpty());
        } else {
            // The compaction reports through one dialog whose first line is fixed; stripping it
            // leaves a text that compares like the restore's description.
            DialoghiScriptati dialoghi;
            CompattaArchivio();
            QCOMPARE(dialoghi.messaggi.size(), 1);
            detto = dialoghi.messaggi[0].testo;
            const QString inizio = QStringLiteral("Errore durante la riorganizzazione dell'archivio. Ripetere l'operazione\n");
            QVERIFY2(detto.startsWith(inizio), qPrintable(detto));
            detto.remove(0, inizio.size());
        }
        QCOMPARE(detto, messaggio.contains(QLatin1String("%1")) ? messaggio.arg(database.cartella()) : messaggio);
        QCOMPARE(improntaFile(database.percorso()), impronta);
        // PermessiUtente's bits depend on who asks (root here, the ordinary user a moment ago), so
        // they are masked out and only the owner's, group's and others' bits are compared.
        QCOMPARE(QFile::permissions(database.percorso()) & ~PermessiUtente, permessiFile & ~PermessiUtente);
        // A refusal said before any work leaves no work file or work folder beside the database.
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        QVERIFY(contesto().aperto());
        QCOMPARE(righe(contesto().connessione()), prima);
    }

    // What the engine says in English goes to the log; the user reads why in Italian.
    void compattazioneRifiutataDalMotore_data()
    {
        // Each row pairs the Italian reason the user must read with the English text the engine
        // gives, which is expected only in the log.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QString>("inglese");
        QTest::newRow("another program holds the file")
            << "bloccato"
            << "Il database è bloccato da un altro utente o programma che lo sta modificando. Riprovare tra qualche istante."
            << "database is locked";
        QTest::newRow("the file is no longer a database")
            << "non database" << "Il file non è un database di Quorvel, oppure la password del database non è corretta."
            << "file is encrypted or is not a database";
    }
    // "bloccato" holds an exclusive transaction on a second connection, so the compaction cannot
    // read the file; "non database" overwrites every byte with 'x' at the same size, so the file
    // no longer opens as a database.
    void compattazioneRifiutataDalMotore()
    {
        QFETCH(QString, caso);
        QFETCH(QString, motivo);
        QFETCH(QString, inglese);
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        std::unique_ptr<db::Connection> altro;
        QByteArray contenuto;
        if (caso == QLatin1String("bloccato")) {
            altro = database.apriSeparata();
            altro->eseguiScript(QStringLiteral("BEGIN EXCLUSIVE")); // no one reads until it ends
        } else {
            QFile file(database.percorso());
            QVERIFY(file.open(QIODevice::ReadWrite));
            contenuto = file.readAll();
            QVERIFY(file.seek(0));
            file.write(QByteArray(contenuto.size(), 'x'));
        }
        const QByteArray impronta = improntaFile(database.percorso());

        // The engine's text is matched literally, hence the escape; a warning that does not come
        // fails the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(inglese)));
        DialoghiScriptati dialoghi;
        CompattaArchivio();
        // The message names the full path of the database, gives the Italian reason, and says that
        // the database was left as it was.
        QCOMPARE(dialoghi.testi(), QStringList{QStringLiteral("Errore durante la riorganizzazione dell'archivio. "
                                                              "Ripetere l'operazione\nImpossibile compattare il "
                                                              "database '%1': %2 Il database non è stato modificato.")
                                                   .arg(database.percorso(), motivo)});
        QCOMPARE(improntaFile(database.percorso()), impronta);
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        // Each case's change is undone: the lock is released, or the saved bytes are written back,
        // so that the file is a whole database again.
        if (altro)
            altro->eseguiScript(QStringLiteral("ROLLBACK"));
        else
            scriviContenuto(database.percorso(), contenuto);
    }

    // 3000 rows of about 45 characters are inserted, then deleted, leaving free pages in the file,
    // so a compaction that rebuilds it must give a strictly smaller file with the same rows.
    void compattazione()
    {
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        contesto().caricaDati();
        auto &c = contesto().connessione();
        for (int i = 0; i < 3000; ++i)
            c.esegui(QStringLiteral("INSERT INTO Comuni (Comune, Provincia) VALUES (?, 'XX')"),
                     {QStringLiteral("Comune numero %1 con un nome lungo abbastanza").arg(i)});
        c.esegui(QStringLiteral("DELETE FROM Comuni WHERE Provincia = 'XX'"));
        const QStringList prima = righe(c);
        const qint64 dimensionePrima = QFileInfo(database.percorso()).size();
        // A work file left by an earlier run does not stop it.
        QVERIFY(!lasciaLavoroInterrotto(database.cartella(), QStringLiteral("temp_db.mdb"), "avanzo").isEmpty());
        // Mode 0660 is not the file's usual one, so finding it on the new file shows that the
        // compaction carried the database's mode over.
        const auto permessi = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup;
        QVERIFY(QFile::setPermissions(database.percorso(), permessi));

        DialoghiScriptati dialoghi;
        CompattaArchivio();
        // Success is one dialog only, with the program's title and the information icon; any extra
        // message would fail the comparison.
        QCOMPARE(dialoghi.testi(), QStringList{QStringLiteral("Compattazione dati completata!")});
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Quorvel"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QVERIFY(contesto().aperto());
        QCOMPARE(righe(contesto().connessione()), prima);
        QVERIFY2(QFileInfo(database.percorso()).size() < dimensionePrima,
                 qPrintable(QStringLiteral("%1 -> %2").arg(dimensionePrima).arg(QFileInfo(database.percorso()).size())));
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        QCOMPARE(QFile::permissions(database.percorso()) & ~PermessiUtente, permessi);
        // the new file is the program's database: it writes, and the start-up check ran on it
        contesto().connessione().esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES ('Cremona')"));
        QCOMPARE(database.valore(QStringLiteral("SELECT count(*) FROM Comuni WHERE Comune = 'Cremona'")),
                 QStringLiteral("1"));
    }

    // The new file takes the database's permissions, never its set-user-ID, set-group-ID and
    // sticky bits: the program makes no such file, as a backup never is one.
    void permessiSenzaBitSpeciali_data()
    {
        // 04664 loses only the set-user-ID bit (04000) and keeps 0664; 03660 loses set-group-ID
        // (02000) and sticky (01000), keeping 0660.
        QTest::addColumn<bool>("ripristino");
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("atteso");
        QTest::newRow("compaction, set-user-ID") << false << 04664 << 0664;
        QTest::newRow("compaction, set-group-ID and sticky") << false << 03660 << 0660;
        QTest::newRow("restore, set-user-ID and set-group-ID") << true << 06755 << 0755;
        QTest::newRow("restore, sticky") << true << 01640 << 0640;
    }
    void permessiSenzaBitSpeciali()
    {
        QFETCH(bool, ripristino);
        QFETCH(int, modo);
        QFETCH(int, atteso);
        DatabaseDiProva database(Fixture);
        QTemporaryDir altrove;
        const QString backup = backupDiAltreRighe(altrove.path());
        // QFile::Permissions has no flags for the special bits, so the mode is set with chmod
        // directly.
        QCOMPARE(::chmod(QFile::encodeName(database.percorso()).constData(), mode_t(modo)), 0);
        database.apriComeConnessioneProgramma();
        clsHuffman h;
        ripristinoOCompattazione(ripristino, h, backup);
        struct stat stato{};
        QCOMPARE(::stat(QFile::encodeName(database.percorso()).constData(), &stato), 0);
        // Masking with 07777 drops the file-type bits of st_mode and keeps the permission and
        // special bits that the test compares.
        QCOMPARE(stato.st_mode & 07777, mode_t(atteso));
        // After a restore, the open connection must read exactly the rows of the file that the
        // backup was made from.
        if (ripristino)
            QCOMPARE(righe(contesto().connessione()), righeDi(altrove.filePath(QStringLiteral("altro.mdb"))));
    }

    // Where the file system has no second names, the restore keeps the previous database as a copy
    // it makes: the copy takes the database's permissions, never its set-ID and sticky bits either
    // (which a change of owner would not take away from a file no one may run). Run in a child,
    // whose second names are refused.
    void copiaDatataSenzaBitSpeciali_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("atteso");
        QTest::newRow("set-group-ID and sticky") << 03640 << 0640;
        QTest::newRow("set-user-ID and set-group-ID") << 06755 << 0755;
    }
    // The child goes on only where second names can be refused; it stops itself after the restore,
    // and the parent kills it, so the folder is checked as the restore left it.
    void copiaDatataSenzaBitSpeciali()
    {
        QFETCH(int, modo);
        QFETCH(int, atteso);
        DatabaseDiProva database(Fixture);
        QTemporaryDir altrove;
        const QString backup = backupDiAltreRighe(altrove.path());
        QCOMPARE(::chmod(QFile::encodeName(database.percorso()).constData(), mode_t(modo)), 0);
        FiglioSospeso figlio([&] {
            // Returning without fermaQui leaves the child not stopped, so figlio.fermo() fails the
            // test instead of letting it check a folder the restore never touched.
            if (!senzaSecondiNomi())
                return;
            contesto().ricarica(database.percorso());
            clsHuffman h;
            manutenzione::ripristinaArchivio(h, backup);
            FiglioSospeso::fermaQui();
        });
        QVERIFY(figlio.fermo());
        figlio.uccidi();
        // The folder must hold the database and the dated copy; index 1 is read as the copy.
        const QStringList presenti = fileIn(database.cartella());
        QCOMPARE(presenti.size(), 2);
        struct stat stato{};
        QCOMPARE(::stat(QFile::encodeName(QDir(database.cartella()).filePath(presenti[1])).constData(), &stato), 0);
        // A link count of 1 shows that the copy is a file of its own, not a second name of the
        // database.
        QCOMPARE(stato.st_nlink, nlink_t(1));
        QCOMPARE(stato.st_mode & 07777, mode_t(atteso));
    }

    // The full disk lasts only while the block runs, so the same connection can then write and
    // repeat the compaction.
    void compattazioneFallita()
    {
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        const QByteArray prima = improntaFile(database.percorso());
        DialoghiScriptati dialoghi;
        {
            DiscoPieno pieno(8 * 1024);
            CompattaArchivio();
        }
        // The message says why, in Italian.
        QCOMPARE(dialoghi.messaggi.size(), 1);
        const QStringList linee = dialoghi.messaggi[0].testo.split(QLatin1Char('\n'));
        QCOMPARE(linee.size(), 2);
        QCOMPARE(linee[0], QStringLiteral("Errore durante la riorganizzazione dell'archivio. Ripetere l'operazione"));
        // It names the database, and says that it is as it was.
        const QString compattare = QStringLiteral("Impossibile compattare il database '%1': ").arg(database.percorso());
        const QString nonModificato = QStringLiteral(" Il database non è stato modificato.");
        // Filling the disk can surface either as no space left or as an I/O error, and both are
        // accepted so long as the message names the database and says it is unchanged.
        QVERIFY2(linee[1] == compattare + QStringLiteral("Disco pieno: non c'è spazio sufficiente nella cartella '%1'.")
                                                 .arg(database.cartella()) + nonModificato
                     || linee[1] == compattare + QStringLiteral("Errore di I/O della periferica.") + nonModificato,
                 qPrintable(linee[1]));
        // A failed compaction uses the critical title and icon, unlike the information dialog of a
        // success.
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Errore critico"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Critica);
        QCOMPARE(improntaFile(database.percorso()), prima);
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        QVERIFY(contesto().aperto());

        // The program goes on, and the compaction can be repeated.
        contesto().connessione().esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES ('Varese')"));
        dialoghi.messaggi.clear();
        CompattaArchivio();
        QCOMPARE(dialoghi.testi(), QStringList{QStringLiteral("Compattazione dati completata!")});
        QCOMPARE(database.valore(QStringLiteral("SELECT count(*) FROM Comuni WHERE Comune = 'Varese'")),
                 QStringLiteral("1"));
    }

    // The new file cannot be claimed (an I/O error): the message names the user's database, never
    // the path by which the program reaches its work files. Run in a child, whose call fails.
    void fileNuovoNonRivendicato_data()
    {
        QTest::addColumn<bool>("ripristino");
        QTest::newRow("compaction") << false;
        QTest::newRow("restore") << true;
    }
    void fileNuovoNonRivendicato()
    {
        QFETCH(bool, ripristino);
        DatabaseDiProva database(Fixture);
        QTemporaryDir altrove;
        const QString backup = backupDiAltreRighe(altrove.path());
        const QString atteso = QStringLiteral("Impossibile leggere il database '%1': errore di I/O della periferica\nL'archivio "
                                              "in uso non è stato modificato.")
                                   .arg(database.percorso());
        // The child reopens the database itself; each of its early returns leaves it not stopped,
        // so the parent's fermo() check fails.
        FiglioSospeso figlio([&] {
            contesto().ricarica(database.percorso());
            // A claim opens its file with O_NOCTTY, which nothing else of the operations asks for.
            if (!negaChiamataConBit(__NR_openat, EIO, 2, O_NOCTTY))
                return;
            QString detto;
            try {
                clsHuffman h;
                ripristinoOCompattazione(ripristino, h, backup);
            } catch (const Errore &errore) {
                detto = errore.descrizione();
            }
            // A wrong message, or a context left closed, is written to the log for the parent to
            // see, and the child does not stop.
            if (detto != atteso || !contesto().aperto()) {
                qWarning("%s", qPrintable(detto));
                return;
            }
            FiglioSospeso::fermaQui();
        });
        QVERIFY(figlio.fermo());
        // The failed claim must leave no work file or work folder beside the database.
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
    }

    // On a share without Unix permissions (every file another user's to this one, every mode
    // allowed, none kept): the compaction runs, clears the work one cut short left there, and the
    // user is told, once, that the work files there could not be kept from the share's other users.
    void compattazioneSuCondivisioneSenzaPermessiUnix()
    {
        // The share is mounted for this test alone, which needs root and bindfs; without them the
        // case is skipped.
        FileSystemDiProva condivisa(FileSystemDiProva::Tipo::SenzaPermessiUnix);
        if (!condivisa.montato())
            QSKIP("cannot mount a share here: run as root, with bindfs");
        const QString percorso = condivisa.percorso() + QStringLiteral("/dbqveuro.mdb");
        creaDatabase(percorso, Fixture);
        // A work file cut short is left first, to show that the compaction clears it even where
        // the share's modes cannot be set.
        QVERIFY(!lasciaLavoroInterrotto(condivisa.percorso(), QStringLiteral("temp_db.mdb"), "avanzo").isEmpty());
        contesto().apri(percorso);
        const QStringList prima = righe(contesto().connessione());
        const QString avviso = QStringLiteral(
            "Nella cartella '%1' i permessi dei file non possono essere impostati (una cartella condivisa senza i "
            "permessi di Unix): i file che Quorvel vi scrive, finché non sono completi, possono essere letti o "
            "sostituiti dagli altri utenti della cartella.").arg(condivisa.percorso());

        DialoghiScriptati dialoghi;
        CompattaArchivio();
        // Success comes first, then the share warning, with the exclamation icon; the rows must be
        // as they were before.
        QCOMPARE(dialoghi.testi(), (QStringList{QStringLiteral("Compattazione dati completata!"), avviso}));
        QCOMPARE(dialoghi.messaggi[1].icona, ui::Icona::Esclamazione);
        QCOMPARE(righe(contesto().connessione()), prima);
        QCOMPARE(fileIn(condivisa.percorso()), QStringList{QStringLiteral("dbqveuro.mdb")});
        // A second compaction shows only the success: the share warning is given once, not on
        // every run.
        dialoghi.messaggi.clear();
        CompattaArchivio();
        QCOMPARE(dialoghi.testi(), QStringList{QStringLiteral("Compattazione dati completata!")});
    }
};

QV_REGISTER_TEST(tst_Compattazione);
#include "tst_Compattazione.moc"
