#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "maintenance/data/BackupArchivio.h"
#include "maintenance/data/CompattaArchivio.h"
#include "maintenance/data/LavoriInterrotti.h"
#include "maintenance/data/RipristinoArchivio.h"
#include "maintenance/data/clsHuffman.h"
#include "platform/Errore.h"
#include "platform/db/BloccoArchivio.h"
#include "support/AperturaOsservata.h"
#include "support/CartelleDiLavoro.h"
#include "support/ConnessioniOsservate.h"
#include "support/ChiamataNegata.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/FiglioSospeso.h"
#include "support/FileSystemDiProva.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <utility>

#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "OperazioniArchivioComuni.h"

using namespace testsupport;

namespace {

const QString RigheLavoro = QStringLiteral(
    "INSERT INTO Archivi (AnnoArchivio) VALUES (2025);"
    "INSERT INTO Comuni (Comune, Provincia, Cap) VALUES ('Forlì', 'FC', '47121'), ('Cantù', 'CO', '22063');");

QStringList comuniDi(db::Connection &connessione)
{
    QStringList comuni;
    auto query = connessione.prepara(QStringLiteral("SELECT Comune FROM Comuni ORDER BY Comune"));
    while (query.next())
        comuni << query.testo(0);
    return comuni;
}

// Another user of a shared folder, at work on its names while an operation runs: whatever the
// program made there since `prima` is moved aside, and a link to the victim's file or folder of
// the same kind takes its name. A program that went back to a name would read or write the
// victim's files, which are empty, and would find them changed or not find them at all.
class Intruso
{
public:
    explicit Intruso(const QString &cartella) : m_cartella(cartella), m_prima(QDir(cartella).entryList(Tutti))
    {
        for (const QString &nome : {QStringLiteral("temp_db.mdb"), QStringLiteral("DBQVEURO_bk.mdb"),
                                    QStringLiteral("DBQVEURO_istantanea.mdb"), QStringLiteral("nuovo"),
                                    QStringLiteral("conserva.dbqveuro.mdb"), QStringLiteral("copia.mdb"),
                                    QStringLiteral("segno")}) {
            QFile vittima(m_vittime.filePath(nome));
            if (!vittima.open(QIODevice::WriteOnly))
                QTest::qFail("the victim's file cannot be made", __FILE__, __LINE__);
        }
        m_vittimePrima = QDir(m_vittime.path()).entryList(Tutti);
    }

    // Every name the program made meanwhile leads to the victim's now.
    void scambia()
    {
        for (const QString &nome : QDir(m_cartella).entryList(Tutti)) {
            const QString percorso = QDir(m_cartella).filePath(nome);
            if (m_prima.contains(nome) || QFileInfo(percorso).isSymLink())
                continue;
            const bool cartella = QFileInfo(percorso).isDir();
            const QString spostato = nome + QStringLiteral(".spostato");
            m_prima << spostato;
            if (!QFile::rename(percorso, QDir(m_cartella).filePath(spostato)) ||
                !QFile::link(cartella ? m_vittime.path() : m_vittime.filePath(nome), percorso))
                QTest::qFail(qPrintable(QStringLiteral("cannot swap ") + nome), __FILE__, __LINE__);
            ++m_scambi;
        }
    }
    int scambi() const { return m_scambi; }

    // Nothing of the victim's read into, written or added to.
    bool vittimeIntatte() const
    {
        if (QDir(m_vittime.path()).entryList(Tutti) != m_vittimePrima)
            return false;
        for (const QString &nome : m_vittimePrima)
            if (QFileInfo(m_vittime.filePath(nome)).size() != 0)
                return false;
        return true;
    }

private:
    static constexpr QDir::Filters Tutti = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QString m_cartella;
    QStringList m_prima;
    QTemporaryDir m_vittime;
    QStringList m_vittimePrima;
    int m_scambi = 0;
};

} // namespace

// The work files of a backup, a restore and a compaction, whatever happens to the names of the
// folder they are made in: a folder shared with other users, another program, a file system
// without extended attributes or second names, a nearly full disk.
class tst_FileDiLavoro : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        if (contesto().aperto())
            contesto().chiudi();
    }

    // Another user who may write the database's folder replaces the names of the work the program
    // made there with links to files of the victim's, at one step of a restore or a compaction:
    // while the work file is filled, once it is filled, once it is checked (before it is claimed
    // and takes the database's name). The program reads, writes, checks, claims and installs only
    // what it made: the victim's files stay as they were, the claim the program holds as it opens
    // the database again is on the file now at the database's name, and that is the backup's or
    // the compacted one, whole.
    void nomiScambiatiAOgniPasso_data()
    {
        QTest::addColumn<bool>("ripristino");
        QTest::addColumn<int>("passo"); // the steps done when the names are swapped
        for (const bool ripristino : {true, false})
            for (const auto &[passo, quando] : {std::pair{1, "while it is filled"}, std::pair{2, "once filled"},
                                               std::pair{3, "after the check"}})
                QTest::addRow("%s, %s", ripristino ? "restore" : "compaction", quando) << ripristino << passo;
    }
    void nomiScambiatiAOgniPasso()
    {
        QFETCH(bool, ripristino);
        QFETCH(int, passo);
        DatabaseDiProva database(RigheLavoro);
        QTemporaryDir altrove;
        const QString salvato = altrove.filePath(QStringLiteral("salvato.mdb"));
        creaDatabase(salvato, RigheLavoro + QStringLiteral("INSERT INTO Comuni (Comune) VALUES ('Èrba');"));
        const QString backup = altrove.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        clsHuffman h;
        QVERIFY(h.EncodeFile(salvato, backup));
        database.apriComeConnessioneProgramma();
        const QStringList attesi = ripristino ? comuniDi(*db::Connection::apri(salvato, impostazioni::chiaveDatabase()))
                                              : comuniDi(contesto().connessione());
        Intruso intruso(database.cartella());

        // The steps, as the operation's connections show them: the work file filled (the
        // decoding's progress, the export's), opened for its check, closed after it; then the
        // program opens the database again.
        std::function<void(int)> dopoIlPasso = [&](int fatto) {
            if (fatto == passo && intruso.scambi() == 0)
                intruso.scambia();
        };
        const QString nomeLavoro = ripristino ? QStringLiteral("DBQVEURO_bk.mdb") : QStringLiteral("temp_db.mdb");
        int aperture = 0, chiusure = 0;
        std::optional<bool> rivendicatoAlNome;
        ConnessioniOsservate connessioni([&](const QString &file, ConnessioniOsservate::Momento momento) {
            if (QFileInfo(file).fileName() == nomeLavoro) {
                if (momento == ConnessioniOsservate::Momento::Apertura && ++aperture == 1)
                    dopoIlPasso(2);
                else if (momento == ConnessioniOsservate::Momento::Chiusura && ++chiusure == 1)
                    dopoIlPasso(3);
            } else if (momento == ConnessioniOsservate::Momento::Apertura && !rivendicatoAlNome &&
                       QFileInfo(file).fileName() == QFileInfo(database.percorso()).fileName()) {
                const db::BloccoArchivio *blocco = contesto().blocco();
                rivendicatoAlNome = blocco && blocco->rivendicazione().eIlFileA(database.percorso());
            }
        });
        const std::function<void()> riempito = [&] { dopoIlPasso(1); };
        if (ripristino)
            QObject::connect(&h, &clsHuffman::Progress, &h, [&](int) { riempito(); });
        else
            sqlite3_progress_handler(
                contesto().connessione().handle(), 100,
                [](void *funzione) {
                    (*static_cast<const std::function<void()> *>(funzione))();
                    return 0;
                },
                const_cast<std::function<void()> *>(&riempito));
        try {
            provearchivio::ripristinoOCompattazione(ripristino, h, backup);
        } catch (const Errore &errore) {
            QFAIL(qPrintable(errore.descrizione()));
        }
        QCOMPARE(intruso.scambi(), 1);
        QVERIFY(intruso.vittimeIntatte());
        QCOMPARE(rivendicatoAlNome, std::optional<bool>(true));
        QVERIFY(contesto().aperto());
        QCOMPARE(comuniDi(contesto().connessione()), attesi);
        QVERIFY(!QFileInfo(database.percorso()).isSymLink());
        QCOMPARE(comuniDi(*db::Connection::apri(database.percorso(), impostazioni::chiaveDatabase())), attesi);
    }

    // So while a backup copies the database and while it codes the copy into the backup file, in
    // the database's folder and in the backup's.
    void nomiScambiatiDuranteIlBackup_data()
    {
        QTest::addColumn<bool>("codifica");
        QTest::newRow("while the snapshot is copied") << false;
        QTest::newRow("while the backup is coded") << true;
    }
    void nomiScambiatiDuranteIlBackup()
    {
        QFETCH(bool, codifica);
        DatabaseDiProva database(RigheLavoro);
        database.apriComeConnessioneProgramma();
        const QStringList attesi = comuniDi(contesto().connessione());
        QTemporaryDir destinazione;
        Intruso accantoAlDatabase(database.cartella()), accantoAlBackup(destinazione.path());
        const auto scambia = [&] {
            accantoAlDatabase.scambia();
            accantoAlBackup.scambia();
        };
        clsHuffman h;
        if (codifica)
            QObject::connect(&h, &clsHuffman::Progress, &h, [&](int) { scambia(); });
        const QString backup = destinazione.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        QVERIFY(manutenzione::backupArchivio(h, backup, codifica ? std::function<void()>() : scambia));

        QVERIFY(accantoAlDatabase.scambi() + accantoAlBackup.scambi() > 0);
        QVERIFY(accantoAlDatabase.vittimeIntatte());
        QVERIFY(accantoAlBackup.vittimeIntatte());
        QVERIFY(!QFileInfo(backup).isSymLink());
        QTemporaryDir verifica;
        const QString decodificato = verifica.filePath(QStringLiteral("decodificato.mdb"));
        h.decodificaFile(backup, decodificato);
        QCOMPARE(comuniDi(*db::Connection::apri(decodificato, impostazioni::chiaveDatabase())), attesi);
    }

    // On a file system that keeps locks but no extended attributes (ramfs, some network mounts), a
    // running operation's work is told from an interrupted one's all the same: another copy of the
    // program, starting and working in the same folder meanwhile, neither removes it nor calls it
    // the user's; once its process is gone, the next start removes it.
    void fileSystemSenzaAttributi()
    {
        FileSystemDiProva ramfs(FileSystemDiProva::Tipo::Ramfs);
        if (!ramfs.montato())
            QSKIP("cannot mount a file system here: run as root");
        const QString percorso = ramfs.percorso() + QStringLiteral("/dbqveuro.mdb");
        const QString altro = ramfs.percorso() + QStringLiteral("/altro.mdb");
        creaDatabase(percorso, RigheLavoro);
        creaDatabase(altro, RigheLavoro);
        {
            const int fd = ::open(QFile::encodeName(altro).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(::fsetxattr(fd, "user.prova", "1", 1, 0) != 0 && (errno == ENOTSUP || errno == EPERM));
            ::close(fd);
        }
        FiglioSospeso compattazione([&] {
            contesto().ricarica(percorso);
            const QString cartella = ramfs.percorso();
            sqlite3_progress_handler(
                contesto().connessione().handle(), 10,
                [](void *c) {
                    if (!fileNelLavoro(*static_cast<const QString *>(c), QStringLiteral("temp_db.mdb")).isEmpty())
                        FiglioSospeso::fermaQui();
                    return 0;
                },
                const_cast<QString *>(&cartella));
            manutenzione::compattaArchivio();
        });
        QVERIFY(compattazione.fermo());
        const QStringList alLavoro = cartelleDiLavoro(ramfs.percorso());
        QCOMPARE(alLavoro.size(), 1);

        manutenzione::rimuoviLavoriInterrotti(altro);
        contesto().apri(altro);
        DialoghiScriptati dialoghi;
        CompattaArchivio();
        QCOMPARE(dialoghi.testi(), QStringList{QStringLiteral("Compattazione dati completata!")});
        contesto().chiudi();
        QCOMPARE(cartelleDiLavoro(ramfs.percorso()), alLavoro);

        compattazione.uccidi();
        manutenzione::rimuoviLavoriInterrotti(percorso);
        QCOMPARE(cartelleDiLavoro(ramfs.percorso()), QStringList());
        QCOMPARE(comuniDi(*db::Connection::apri(percorso, impostazioni::chiaveDatabase())),
                 comuniDi(*db::Connection::apri(altro, impostazioni::chiaveDatabase())));
    }

    // A compaction needs room for the new file only, also where the file system has no second
    // names: the previous file is held open, not copied, while the new one takes its name. So when
    // the compacted file, checked, does not open as the program opens its database: it is opened so
    // before it takes the name, and the previous database keeps it, with no copy of it needed
    // (there is no room for one), and the program goes on with it.
    void compattazioneSuDiscoQuasiPieno_data()
    {
        QTest::addColumn<bool>("siApre");
        QTest::newRow("the compacted file opens") << true;
        QTest::newRow("the compacted file does not open as the database") << false;
    }
    void compattazioneSuDiscoQuasiPieno()
    {
        QFETCH(bool, siApre);
        DatabaseDiProva sorgente(RigheLavoro + QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
            "INSERT INTO Comuni (Comune, Provincia) SELECT 'Comune con un nome lungo abbastanza ' || i, 'XX' FROM n;"
            "DELETE FROM Comuni WHERE Provincia = 'XX';"));
        const qint64 dimensione = QFileInfo(sorgente.percorso()).size();
        // Room for the file, its compacted copy and a little more: not for a second copy of it.
        FileSystemDiProva disco(FileSystemDiProva::Tipo::Tmpfs, dimensione + dimensione / 2);
        if (!disco.montato())
            QSKIP("cannot mount a file system here: run as root");
        const QString percorso = disco.percorso() + QStringLiteral("/dbqveuro.mdb");
        QVERIFY(QFile::copy(sorgente.percorso(), percorso));
        const QStringList prima = comuniDi(*db::Connection::apri(percorso, impostazioni::chiaveDatabase()));
        const QByteArray impronta = provearchivio::improntaFile(percorso);
        FiglioSospeso figlio([&] {
            if (!senzaSecondiNomi())
                return;
            contesto().ricarica(percorso);
            const int inUso = contesto().descrittoreFile();
            // Where it does not open, it opens for its check and no more.
            std::optional<AperturaOsservata> apertura;
            if (!siApre)
                apertura.emplace(QStringList{QStringLiteral("temp_db.mdb"), percorso}, [](int volta) { return volta == 1; });
            DialoghiScriptati dialoghi;
            CompattaArchivio();
            struct stat tenuto{}, inizio{};
            const bool stessoFile = ::fstat(contesto().descrittoreFile(), &tenuto) == 0 && ::fstat(inUso, &inizio) == 0 &&
                                    tenuto.st_ino == inizio.st_ino;
            const bool completata = dialoghi.testi() == QStringList{QStringLiteral("Compattazione dati completata!")};
            if (dialoghi.testi().size() != 1 || completata != siApre || !contesto().aperto() || stessoFile == siApre) {
                qWarning("%s; open %d, the same file %d", qPrintable(dialoghi.testi().join(QLatin1Char('\n'))),
                         contesto().aperto(), stessoFile);
                return;
            }
            FiglioSospeso::fermaQui();
        });
        QVERIFY(figlio.fermo());
        figlio.uccidi();
        if (siApre)
            QVERIFY(QFileInfo(percorso).size() < dimensione / 2);
        else
            QCOMPARE(provearchivio::improntaFile(percorso), impronta);
        QCOMPARE(comuniDi(*db::Connection::apri(percorso, impostazioni::chiaveDatabase())), prima);
        QCOMPARE(fileECartelleDiLavoro(disco.percorso()), QStringList{QStringLiteral("dbqveuro.mdb")});
    }
};

QV_REGISTER_TEST(tst_FileDiLavoro);
#include "tst_FileDiLavoro.moc"
