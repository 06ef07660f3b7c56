/*
 * Drives the backup and restore windows as a user would and checks what they show and leave on
 * disk: choosing an operation in frmBackup, picking a folder and a backup file, and running
 * backups and restores that succeed or meet a missing folder, a full disk, an unreachable drive or
 * a damaged backup. Each test function gets a fresh AmbienteFinestre from init, with its own test
 * database, scripted dialogs that record each message instead of showing it, and lookups of the
 * windows still open; cleanup drops it. Work in progress is watched through the clsHuffman
 * Progress signal: handlers act on its first call (pressing Esc, closing the frame, filling the
 * disk, posting a call), and the checks run once the button press returns.
 */
#include "app/MenuPrincipale.h"
#include "core/data/ContestoProgramma.h"
#include "core/frmMain.h"
#include "maintenance/FRMRipristino.h"
#include "maintenance/FRM_Backup.h"
#include "maintenance/data/BackupArchivio.h"
#include "maintenance/data/clsHuffman.h"
#include "maintenance/frmBackup.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/ui/SceltaCartella.h"
#include "OperazioniArchivioComuni.h"
#include "support/AmbienteFinestre.h"
#include "support/ComandiFinestra.h"
#include "support/DatabaseDiProva.h"
#include "support/DiscoPieno.h"
#include "support/FinestreAperte.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <optional>

using namespace testsupport;

namespace {

// Replaces whatever is at percorso with dati. If the open fails, QVERIFY records the failure and
// returns from this helper only, so the caller goes on.
void scriviFile(const QString &percorso, const QByteArray &dati)
{
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(dati);
}

// The user picks a folder in the folder list.
void scegliCartella(QTreeView *dir, const QString &percorso)
{
    // The folder list's model is cast to QFileSystemModel with no check.
    auto *modello = static_cast<QFileSystemModel *>(dir->model());
    // An invalid index means the model could not resolve the path; the message then names it.
    const QModelIndex indice = modello->index(percorso);
    QVERIFY2(indice.isValid(), qPrintable(percorso));
    // Making the index current stands for the user's choice, so the window follows it as it would
    // a click; backup() checks that Text2 then shows the path.
    dir->setCurrentIndex(indice);
}

// The names the file list shows, once the folder has been read.
QStringList nomiInElenco(QListView *file)
{
    // Only the rows under the list's root index, the folder it shows, are counted. The names are
    // sorted so the comparison does not depend on the order the model fills in; the model reads
    // the folder later, so callers wait with QTRY_COMPARE.
    QStringList nomi;
    auto *modello = file->model();
    for (int r = 0; r < modello->rowCount(file->rootIndex()); ++r)
        nomi << modello->index(r, 0, file->rootIndex()).data().toString();
    nomi.sort();
    return nomi;
}

// Finds the row by its shown text, scrolls it into view and clicks its centre as a user would.
void clicSulFile(QListView *file, const QString &nome)
{
    auto *modello = file->model();
    for (int r = 0; r < modello->rowCount(file->rootIndex()); ++r) {
        const QModelIndex indice = modello->index(r, 0, file->rootIndex());
        if (indice.data().toString() == nome) {
            file->scrollTo(indice);
            // Where the file is shown at that moment: the list sorts itself again whenever the
            // system tells it more about its files.
            const InputInFila dovEMostrato;
            // The rectangle is taken after scrollTo, so the point lies inside the viewport.
            clic(file->viewport(), file->visualRect(indice).center());
            return;
        }
    }
    // Reached only when no row has that name; QFAIL returns from this helper only.
    QFAIL(qPrintable(QStringLiteral("no %1 in the file list").arg(nome)));
}

// The text shown after a successful backup, compared by backup() and nienteDuranteIlBackup().
const QString BackupFatto = QStringLiteral("Il Backup e stato fatto e salvato. .\n"
                                           "si consiglia di effettuare periodicamente l'operazione di backup.");

} // namespace

// m_ambiente lives for one test function: init builds it and cleanup resets it, so rows one test
// writes (Lodi, Como) do not reach the next.
class tst_FinestreBackup : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteFinestre> m_ambiente;

    template <class T>
    T *apri()
    {
        // Opens T as a child window through the program's own opener and returns it for the test
        // to drive.
        return ui::apri<T>(ui::ModoApertura::Figlia);
    }

private slots:
    void init()
    {
        // The test database starts with one comune, Bergamo.
        m_ambiente = std::make_unique<AmbienteFinestre>(
            QStringLiteral("INSERT INTO Comuni (Comune, Provincia) VALUES ('Bergamo', 'BG');"));
    }
    void cleanup() { m_ambiente.reset(); }

    void sceltaOperazione_data()
    {
        // Each row names the button pressed in frmBackup and the class of the window that should
        // then be open; for "close" none is.
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QString>("aperta");
        QTest::addColumn<QSize>("twip");
        QTest::newRow("backup") << "cmdBackup" << "FRM_Backup" << QSize(6795, 5445);
        QTest::newRow("restore") << "Command2" << "FRMRipristino" << QSize(6105, 5445);
        QTest::newRow("close") << "cmdChiudi" << "" << QSize();
    }
    // Whatever the button, frmBackup is gone afterwards. A window that opens sits at the top left
    // of the area, with its progress bar and phase label hidden until work starts.
    void sceltaOperazione()
    {
        QFETCH(QString, pulsante);
        QFETCH(QString, aperta);
        auto *finestra = apri<frmBackup>();
        QCOMPARE(finestra->windowTitle(), QStringLiteral("Backup / Ripristino Archivio"));
        QCOMPARE(finestra->cmdBackup->text(), QStringLiteral("Esegui backup dei dati"));
        QCOMPARE(finestra->Command2->text(), QStringLiteral("Esegui ripristino dei dati"));
        QCOMPARE(finestra->cmdChiudi->text(), QStringLiteral("&Chiudi"));
        QVERIFY(finestra->Label1_0->text().startsWith(QStringLiteral("L'operazione di backup consente di salvare")));
        premi(finestra, pulsante);
        QVERIFY(!m_ambiente->aperta<frmBackup>());
        // Maps the row's class name to the matching lookup; the static_cast gives both branches of
        // the conditional the common type QWidget*.
        QWidget *nuova = aperta == QLatin1String("FRM_Backup")      ? static_cast<QWidget *>(m_ambiente->aperta<FRM_Backup>())
                         : aperta == QLatin1String("FRMRipristino") ? m_ambiente->aperta<FRMRipristino>()
                                                                    : nullptr;
        QCOMPARE(nuova != nullptr, !aperta.isEmpty());
        if (nuova) {
            QCOMPARE(nuova->parentWidget()->pos(), QPoint(0, 0)); // top left of the area
            QVERIFY(!nuova->findChild<QProgressBar *>(QStringLiteral("ProgressBar1"))->isVisible());
            QVERIFY(!nuova->findChild<QLabel *>(QStringLiteral("Label3"))->isVisible());
        }
    }

    // Creating a backup with no folder chosen only shows an information message, and the window
    // stays open as the same object.
    void backupSenzaCartella()
    {
        auto *finestra = apri<FRM_Backup>();
        QCOMPARE(finestra->windowTitle(), QStringLiteral("Backup Database ..."));
        QCOMPARE(finestra->Label1_1->text(), QStringLiteral("Seleziona dove salvare il Backup."));
        QVERIFY(finestra->Text2->text().isEmpty());
        premi(finestra, QStringLiteral("Command2"));
        QCOMPARE(m_ambiente->dialoghi.testi(), QStringList{QStringLiteral("Seleziona cartella e Clicka su Crea Backup...")});
        QCOMPARE(m_ambiente->dialoghi.messaggi[0].titolo, QStringLiteral("Backup Database ..."));
        QCOMPARE(m_ambiente->dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QCOMPARE(m_ambiente->aperta<FRM_Backup>(), finestra);
    }

    // A full backup into a temporary folder. The Progress handler tries to interrupt only on its
    // first call, then records each change of the phase label and every progress value.
    void backup()
    {
        QTemporaryDir cartella;
        auto *finestra = apri<FRM_Backup>();
        scegliCartella(finestra->Dir1, cartella.path());
        QCOMPARE(finestra->Text2->text(), cartella.path());

        // While it runs: the phase texts, no second start, and neither Esc nor the close end it.
        QStringList fasi;
        QList<int> valori;
        // The starting values make the checks fail if the handler never runs: chiusaDurante and
        // pulsanteAttivo start true and must end false, visibileDurante starts false and must end
        // true.
        bool chiusaDurante = true, pulsanteAttivo = true;
        bool visibileDurante = false;
        connect(finestra->Huffman, &clsHuffman::Progress, this, [&](int) {
            if (fasi.isEmpty()) {
                // Pressed while the work runs: handed over at once, nothing else handled meanwhile.
                const InputInFila mentreLavora;
                // Esc goes to the top-level window's handle, then the frame is closed; after both
                // the window must still be visible and its button disabled.
                premi(Qt::Key_Escape, finestra->window()->windowHandle());
                chiudiFinestraFiglia(finestra);
                chiusaDurante = !finestra->isVisible();
                pulsanteAttivo = finestra->Command2->isEnabled();
                visibileDurante = finestra->ProgressBar1->isVisible() && finestra->Label3->isVisible();
            }
            // A phase is added only when the label text changes, so many ticks in one phase give
            // one entry; exactly two phases are expected.
            if (fasi.isEmpty() || fasi.last() != finestra->Label3->text())
                fasi << finestra->Label3->text();
            valori << finestra->ProgressBar1->value();
        });
        premi(finestra, QStringLiteral("Command2"));

        QVERIFY(!chiusaDurante);
        QVERIFY(!pulsanteAttivo);
        QVERIFY(visibileDurante);
        QCOMPARE(fasi, (QStringList{QStringLiteral("Compressing Database"), QStringLiteral("Salvataggio Database ...")}));
        // The bar must stand at 100 by the last tick.
        QCOMPARE(valori.last(), 100);
        QCOMPARE(m_ambiente->dialoghi.testi(), QStringList{BackupFatto});
        QCOMPARE(m_ambiente->dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QVERIFY(QFile::exists(cartella.filePath(QStringLiteral("DBQVEURO_Backup.bk"))));
        QVERIFY(!m_ambiente->aperta<FRM_Backup>()); // closes itself afterwards
    }

    // At rest, Esc and the frame's close button close the window, as they do not while it works.
    void escOChiusuraAFinestraFerma_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Esc") << true;
        QTest::newRow("close button") << false;
    }
    // Esc reaches the window where the folder tree holds the keyboard; QTRY_VERIFY waits because
    // the frame goes only after the area lets it go.
    void escOChiusuraAFinestraFerma()
    {
        QFETCH(bool, esc);
        auto *finestra = apri<FRM_Backup>();
        if (esc) {
            premi(Qt::Key_Escape, tastieraSu(finestra->Dir1));
        } else {
            chiudiFinestraFiglia(finestra);
        }
        QTRY_VERIFY(!m_ambiente->aperta<FRM_Backup>()); // the frame goes once the area has let it go
    }

    // The folder is chosen while it exists and removed before the press, so the window holds a
    // path that is gone. The message starts with the code 76 and names the backup file; the window
    // closes and the database folder holds the database alone, with no work file left.
    void backupInCartellaSparita()
    {
        auto *finestra = apri<FRM_Backup>();
        QTemporaryDir cartella;
        const QString sparita = cartella.filePath(QStringLiteral("sparita"));
        QDir().mkpath(sparita);
        scegliCartella(finestra->Dir1, sparita);
        QDir(sparita).removeRecursively();
        premi(finestra, QStringLiteral("Command2"));
        QCOMPARE(m_ambiente->dialoghi.testi(),
                 QStringList{QStringLiteral("76\nImpossibile scrivere il file '%1/DBQVEURO_Backup.bk': Impossibile "
                                            "trovare il percorso").arg(sparita)});
        QCOMPARE(m_ambiente->dialoghi.messaggi[0].icona, ui::Icona::Nessuna);
        QVERIFY(!m_ambiente->aperta<FRM_Backup>());
        QCOMPARE(QDir(m_ambiente->database.cartella()).entryList(QDir::Files), QStringList{QStringLiteral("dbqveuro.mdb")});
    }

    // A previous backup already sits at the target name. The disk fills only at the first
    // Progress, after the snapshot beside the database is written. Expected: message 61 naming the
    // file and its folder, the previous backup's content untouched, and no extra file in either
    // folder.
    void backupSuDiscoPieno()
    {
        QTemporaryDir cartella;
        scriviFile(cartella.filePath(QStringLiteral("DBQVEURO_Backup.bk")), "il backup precedente");
        auto *finestra = apri<FRM_Backup>();
        scegliCartella(finestra->Dir1, cartella.path());
        // The snapshot beside the database is written; the medium fills up while the backup is.
        std::optional<DiscoPieno> pieno;
        connect(finestra->Huffman, &clsHuffman::Progress, this, [&](int) {
            // Emplaced once; the optional keeps it alive past the press until the reset below.
            if (!pieno)
                pieno.emplace(16 * 1024);
        });
        premi(finestra, QStringLiteral("Command2"));
        // Ended before the files are read back and checked.
        pieno.reset();
        QCOMPARE(m_ambiente->dialoghi.testi(),
                 QStringList{QStringLiteral("61\nImpossibile scrivere il file '%1/DBQVEURO_Backup.bk': Disco pieno: non "
                                            "c'è spazio sufficiente nella cartella '%1'.")
                                 .arg(cartella.path())});
        QVERIFY(!m_ambiente->aperta<FRM_Backup>());
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList{QStringLiteral("DBQVEURO_Backup.bk")});
        QFile precedente(cartella.filePath(QStringLiteral("DBQVEURO_Backup.bk")));
        QVERIFY(precedente.open(QIODevice::ReadOnly));
        QCOMPARE(precedente.readAll(), QByteArray("il backup precedente"));
        QCOMPARE(QDir(m_ambiente->database.cartella()).entryList(QDir::Files), QStringList{QStringLiteral("dbqveuro.mdb")});
    }

    // A good backup is made first with the program's own routine. The database's fingerprint,
    // taken before the restore, proves it unchanged byte for byte afterwards.
    void ripristinoSuDiscoPieno()
    {
        QTemporaryDir cartella;
        clsHuffman codec;
        QVERIFY(manutenzione::backupArchivio(codec, cartella.filePath(QStringLiteral("DBQVEURO_Backup.bk"))));
        const QByteArray prima = provearchivio::improntaFile(m_ambiente->database.percorso());
        auto *finestra = apri<FRMRipristino>();
        scegliCartella(finestra->Dir1, cartella.path());
        // Waits for the file list to read the folder before clicking in it.
        QTRY_COMPARE(nomiInElenco(finestra->File1), QStringList{QStringLiteral("DBQVEURO_Backup.bk")});
        clicSulFile(finestra->File1, QStringLiteral("DBQVEURO_Backup.bk"));
        {
            // The full disk lasts only for the press of Ripristina.
            DiscoPieno pieno(64 * 1024);
            premi(finestra, QStringLiteral("Command1"));
        }
        // the work file is decoded beside the database; the message names the database, and says
        // that it is as it was
        QCOMPARE(m_ambiente->dialoghi.testi(),
                 QStringList{QStringLiteral("61\nImpossibile ripristinare il database '%1': Disco pieno: non c'è spazio "
                                            "sufficiente nella cartella '%2'. Il database non è stato modificato.")
                                 .arg(m_ambiente->database.percorso(), m_ambiente->database.cartella())});
        QCOMPARE(m_ambiente->dialoghi.messaggi[0].icona, ui::Icona::Critica);
        QCOMPARE(provearchivio::improntaFile(m_ambiente->database.percorso()), prima);
        QCOMPARE(QDir(m_ambiente->database.cartella()).entryList(QDir::Files), QStringList{QStringLiteral("dbqveuro.mdb")});
        // The program still has the database open after the failure.
        QVERIFY(contesto().aperto());
    }

    void unitaNonPronta_data()
    {
        QTest::addColumn<bool>("ripristino");
        QTest::newRow("backup") << false;
        QTest::newRow("restore") << true;
    }
    // Adds a drive entry that points to a path that does not exist and selects it. The window
    // refuses it with a message and the box returns to the default drive.
    void unitaNonPronta()
    {
        QFETCH(bool, ripristino);
        QWidget *finestra = ripristino ? static_cast<QWidget *>(apri<FRMRipristino>()) : apri<FRM_Backup>();
        auto *drive = controllo<QComboBox>(finestra, QStringLiteral("Drive1"));
        QCOMPARE(drive->currentData().toString(), ui::SceltaCartella::unitaPredefinita());
        drive->addItem(QStringLiteral("x:"), QStringLiteral("/unita-che-non-esiste"));
        drive->setCurrentIndex(drive->count() - 1);
        QCOMPARE(m_ambiente->dialoghi.testi(), QStringList{QStringLiteral("Accesso negato ...")});
        QCOMPARE(m_ambiente->dialoghi.messaggi[0].titolo, QStringLiteral("Drive noo accessibile ..."));
        QCOMPARE(m_ambiente->dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QCOMPARE(drive->currentData().toString(), ui::SceltaCartella::unitaPredefinita());
    }

    // As in backupSenzaCartella: Ripristina with no file chosen only explains, and the window
    // stays open.
    void ripristinoSenzaFile()
    {
        auto *finestra = apri<FRMRipristino>();
        QCOMPARE(finestra->windowTitle(), QStringLiteral("Ripristino Database"));
        QCOMPARE(finestra->Label1_2->text(), QStringLiteral("seleziona Backup e clicka su Ripristina."));
        QCOMPARE(finestra->Label1_0->text(), QStringLiteral("File selezionato"));
        QVERIFY(finestra->Label1_1->text().isEmpty());
        premi(finestra, QStringLiteral("Command1"));
        QCOMPARE(m_ambiente->dialoghi.testi(), QStringList{QStringLiteral("Seleziona File Backup e Clicka su Ripristina...")});
        QCOMPARE(m_ambiente->dialoghi.messaggi[0].titolo, QStringLiteral("Seleziona Cartella ..."));
        QCOMPARE(m_ambiente->aperta<FRMRipristino>(), finestra);
    }

    // Of four files and a subfolder, the list shows only the two ending in .bk. Clicking one puts
    // its full path in Label1_1.
    void elencoSoloBackup()
    {
        QTemporaryDir cartella;
        for (const char *nome : {"a.bk", "b.txt", "c.mdb", "d.bk"})
            scriviFile(cartella.filePath(QString::fromLatin1(nome)), "x");
        QDir().mkpath(cartella.filePath(QStringLiteral("sotto")));
        auto *finestra = apri<FRMRipristino>();
        scegliCartella(finestra->Dir1, cartella.path());
        QTRY_COMPARE(nomiInElenco(finestra->File1), (QStringList{QStringLiteral("a.bk"), QStringLiteral("d.bk")}));
        clicSulFile(finestra->File1, QStringLiteral("d.bk"));
        QCOMPARE(finestra->Label1_1->text(), cartella.path() + QStringLiteral("/d.bk"));

        // Another folder empties the choice, and "Ripristina" asks for a file again.
        scegliCartella(finestra->Dir1, cartella.filePath(QStringLiteral("sotto")));
        QVERIFY(finestra->Label1_1->text().isEmpty());
        premi(finestra, QStringLiteral("Command1"));
        QCOMPARE(m_ambiente->dialoghi.testi(), QStringList{QStringLiteral("Seleziona File Backup e Clicka su Ripristina...")});
    }

    // The index is taken while the folder exists, the folder is removed, then the index is made
    // current, so the window is asked to open a folder that is gone. It refuses with a message
    // titled differently from the missing drive's and returns to the default drive.
    void cartellaIllegibile()
    {
        QTemporaryDir cartella;
        const QString sparita = cartella.filePath(QStringLiteral("sparita"));
        QDir().mkpath(sparita);
        auto *finestra = apri<FRMRipristino>();
        auto *modello = static_cast<QFileSystemModel *>(finestra->Dir1->model());
        const QModelIndex indice = modello->index(sparita);
        QDir(sparita).removeRecursively();
        finestra->Dir1->setCurrentIndex(indice);
        QCOMPARE(m_ambiente->dialoghi.testi(), QStringList{QStringLiteral("Accesso negato ...")});
        QCOMPARE(m_ambiente->dialoghi.messaggi[0].titolo, QStringLiteral("Drive non trovato ..."));
        QCOMPARE(finestra->Drive1->currentData().toString(), ui::SceltaCartella::unitaPredefinita());
    }

    // Three cases: a sound backup; a coded file with one bit changed, which the decoding's
    // checksum rejects; and a database with one damaged page, coded faithfully, which only the
    // integrity check after decoding finds.
    void ripristino_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<int>("icona");
        QTest::newRow("sound backup") << "buono" << "Il Database e stato ripristinato. ." << int(ui::Icona::Informazione);
        QTest::newRow("damaged backup") << "backup danneggiato"
                                        << "-2147221504\nIl Data base e corrotto (checksum non accettato i valori)"
                                        << int(ui::Icona::Critica);
        // The engine reports each bad page in English, up to a hundred lines: the user reads two.
        QTest::newRow("backup of a database with a damaged page")
            << "pagina danneggiata"
            << "Il backup contiene un archivio danneggiato: il controllo di integrità ha trovato errori nel file.\n"
               "L'archivio in uso non è stato modificato."
            << int(ui::Icona::Critica);
    }
    void ripristino()
    {
        QFETCH(QString, caso);
        QFETCH(QString, messaggio);
        QFETCH(int, icona);
        QTemporaryDir cartella;
        const QString backup = cartella.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        clsHuffman codec;
        if (caso == QLatin1String("pagina danneggiata")) {
            const QString danneggiato = cartella.filePath(QStringLiteral("danneggiato.mdb"));
            creaDatabase(danneggiato, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                                                     "INSERT INTO Comuni (Comune, Provincia) SELECT 'Comune ' || i, 'XX' FROM n;"));
            QFile file(danneggiato);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The start of the page holding the file's middle, plus 1000 bytes: with 4096-byte
            // pages and a 400000-byte file, 200000 / 4096 = 48, 48 × 4096 = 196608, + 1000 =
            // 197608.
            const qint64 posizione = file.size() / 2 / db::Connection::DimensionePagina * db::Connection::DimensionePagina + 1000;
            file.seek(posizione);
            const char byte = file.read(1).at(0);
            file.seek(posizione);
            // XOR with 0x04 changes one bit of that byte; the file is then coded as it is.
            file.write(QByteArray(1, char(byte ^ 0x04)));
            file.close();
            QVERIFY(codec.EncodeFile(danneggiato, backup));
            // what the engine found goes to the log
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("integrity_check.*Page \\d+"),
                                                                  QRegularExpression::DotMatchesEverythingOption));
        } else {
            QVERIFY(manutenzione::backupArchivio(codec, backup));
        }
        if (caso == QLatin1String("backup danneggiato")) {
            QFile file(backup);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray dati = file.readAll();
            // Changes the lowest bit of the coded file's middle byte.
            dati[dati.size() / 2] = char(dati[dati.size() / 2] ^ 0x01);
            file.seek(0);
            file.write(dati);
        }
        // Lodi is added after the backup, so it is in the database in use but not in the backup: a
        // count of 0 afterwards shows the backup took its place, 1 that the database was kept.
        contesto().connessione().esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES ('Lodi')"));
        // Taken after the insert, so a failed restore must leave this very file.
        const QByteArray prima = provearchivio::improntaFile(m_ambiente->database.percorso());

        auto *finestra = apri<FRMRipristino>();
        scegliCartella(finestra->Dir1, cartella.path());
        QTRY_COMPARE(nomiInElenco(finestra->File1), QStringList{QStringLiteral("DBQVEURO_Backup.bk")});
        clicSulFile(finestra->File1, QStringLiteral("DBQVEURO_Backup.bk"));
        QStringList fasi;
        bool chiusaDurante = true;
        // Closing on the first Progress must not end the restore; the window has to stay visible.
        connect(finestra->Huffman, &clsHuffman::Progress, this, [&](int) {
            if (fasi.isEmpty()) {
                const InputInFila mentreLavora;
                chiudiFinestraFiglia(finestra);
                chiusaDurante = !finestra->isVisible();
            }
            if (fasi.isEmpty() || fasi.last() != finestra->Label3->text())
                fasi << finestra->Label3->text();
        });
        premi(finestra, QStringLiteral("Command1"));

        QVERIFY(!chiusaDurante);
        QVERIFY(!m_ambiente->aperta<FRMRipristino>());
        QVERIFY(contesto().aperto());
        QCOMPARE(m_ambiente->dialoghi.testi(), QStringList{messaggio});
        QCOMPARE(int(m_ambiente->dialoghi.messaggi[0].icona), icona);
        const QString lodi = m_ambiente->database.valore(QStringLiteral("SELECT count(*) FROM Comuni WHERE Comune = 'Lodi'"));
        if (caso == QLatin1String("buono")) {
            QCOMPARE(fasi, (QStringList{QStringLiteral("Uncompressing Database"),
                                        QStringLiteral("Repristino Uncompressed File ...")}));
            QCOMPARE(lodi, QStringLiteral("0"));
            // the program reads and writes the restored file
            contesto().connessione().esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES ('Como')"));
        } else {
            QCOMPARE(m_ambiente->dialoghi.messaggi[0].titolo, QStringLiteral("Ripristino Database"));
            // On failure the database is unchanged byte for byte and no work file is left beside
            // it.
            QCOMPARE(provearchivio::improntaFile(m_ambiente->database.percorso()), prima);
            QCOMPARE(QDir(m_ambiente->database.cartella()).entryList(QDir::Files), QStringList{QStringLiteral("dbqveuro.mdb")});
            QCOMPARE(lodi, QStringLiteral("1"));
        }
    }

    // Nothing runs in the middle of the backup: a call posted meanwhile (another window's queued
    // work, an assistive tool's press, which reaches the program as a posted call) runs once it has
    // ended, never on the connection the backup is reading.
    void nienteDuranteIlBackup()
    {
        QTemporaryDir cartella;
        auto *finestra = apri<FRM_Backup>();
        scegliCartella(finestra->Dir1, cartella.path());
        bool postata = false;
        std::optional<bool> eseguitaDurante;
        connect(finestra->Huffman, &clsHuffman::Progress, this, [&](int) {
            // postata limits the posting to one call.
            if (postata)
                return;
            postata = true;
            QMetaObject::invokeMethod(
                qApp, [&eseguitaDurante, finestra = QPointer<FRM_Backup>(finestra)] { eseguitaDurante = finestra && finestra->inCorso(); },
                Qt::QueuedConnection);
        });
        premi(finestra, QStringLiteral("Command2"));
        QTRY_VERIFY(eseguitaDurante.has_value());
        QVERIFY(!*eseguitaDurante);
        QCOMPARE(m_ambiente->dialoghi.testi(), QStringList{BackupFatto});
    }

    // The main window with the program's menu entries. The backup entry opens frmBackup;
    // compaction is refused while any window is open and leaves the fingerprint unchanged; once
    // all windows are closed it completes and the database is open again.
    void vociDelMenu()
    {
        frmMain principale(MenuPrincipale::Voci());
        principale.show();
        chiudiFinestreAperte(&principale); // the main window alone
        auto *backup = principale.findChild<QAction *>(QStringLiteral("mnuBackup"));
        auto *compatta = principale.findChild<QAction *>(QStringLiteral("mnuCompattaArchivio"));
        QVERIFY(backup->isEnabled());
        QVERIFY(compatta->isEnabled());
        clicNelMenu(backup);
        QVERIFY(m_ambiente->aperta<frmBackup>());
        // with a window open, the compaction is refused and the file untouched
        const QByteArray prima = provearchivio::improntaFile(m_ambiente->database.percorso());
        clicNelMenu(compatta);
        QCOMPARE(m_ambiente->dialoghi.testi(),
                 QStringList{QStringLiteral("Per compattare l'archivio è necessario chiudere tutte le finestre attive.")});
        QCOMPARE(provearchivio::improntaFile(m_ambiente->database.percorso()), prima);

        chiudiFinestreAperte(&principale);
        // Cleared so the next check sees only the compaction's message.
        m_ambiente->dialoghi.messaggi.clear();
        clicNelMenu(compatta);
        QCOMPARE(m_ambiente->dialoghi.testi(), QStringList{QStringLiteral("Compattazione dati completata!")});
        QVERIFY(contesto().aperto());
    }
};

// Registers the class with the test runner; the moc include supplies the Q_OBJECT code for a class
// defined in this .cpp file.
QV_REGISTER_TEST(tst_FinestreBackup);
#include "tst_FinestreBackup.moc"
