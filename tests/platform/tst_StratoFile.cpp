/*
 * Checks that a database file opened, or attached, through the program's file layer keeps being
 * written in the work folder the program holds, even after that folder is renamed in the middle of
 * a transaction and a new folder, or a link to a victim folder, is put at its old name. The unix
 * VFS is copied into a resolving VFS whose xFullPathname follows every link, which is then used
 * either under the program's layer or alone; PredefinitoPerLaProva makes the chosen one the
 * default for the connections opened meanwhile. An inotify watcher records what happens in the
 * shared root, the victim and the replacement folder, and these events join any database error, a
 * changed victim, leftover journals and a short row count in one list of problems. With the
 * resolving VFS alone that list must not be empty, which proves the checks can see an engine
 * working by name; in the other cases it must be empty.
 */
#include "support/CartelleDiLavoro.h"
#include "support/TestRegistry.h"

#include "platform/CartellaDiLavoro.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/StratoFile.h"
#include "platform/db/Transazione.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The same key serves the creation, the ATTACH ... KEY clause and the final reopening, so the file
// reopened at the end can be read.
const QString ChiaveStrato = QStringLiteral("strato");
const QString FileTenuto = QStringLiteral("prova.mdb");
// The work folder's name once moved.
const QString NuovoNome = QStringLiteral("spostata");

// The unix VFS with its full paths resolved as newer engines resolve them (SQLite 3.40): every
// link followed, /proc/self and /proc/<pid>/fd/<n> included, down to the folder's name.
int percorsoRisolto(sqlite3_vfs *, const char *nome, int dimensione, char *risultato)
{
    char reale[PATH_MAX];
    QByteArray trovato;
    // realpath only resolves names that already exist, so a journal still to be created takes the
    // branch below.
    if (::realpath(nome, reale)) {
        trovato = reale;
    } else {
        // A file still to be made: its folder resolved.
        const QFileInfo file(QFile::decodeName(nome));
        // Only a missing final name (ENOENT) falls back to resolving the folder; any other
        // failure, or a folder that cannot be resolved, makes the open fail with SQLITE_CANTOPEN.
        if (errno != ENOENT || !::realpath(QFile::encodeName(file.path()).constData(), reale))
            return SQLITE_CANTOPEN;
        trovato = QByteArray(reale) + '/' + QFile::encodeName(file.fileName());
    }
    // dimensione must also hold the terminating zero, so a result exactly dimensione bytes long is
    // refused; the memcpy copies size + 1 bytes to include the QByteArray's terminator.
    if (trovato.size() >= dimensione)
        return SQLITE_CANTOPEN;
    std::memcpy(risultato, trovato.constData(), size_t(trovato.size()) + 1);
    return SQLITE_OK;
}

// Copies the registered unix VFS so every method except path resolution is the unix one; the new
// name lets it be registered beside the original, and the copied pNext is cleared.
struct BaseRisolvente
{
    sqlite3_vfs vfs;
    BaseRisolvente() : vfs(*sqlite3_vfs_find("unix"))
    {
        vfs.zName = "risolvente";
        vfs.pNext = nullptr;
        vfs.xFullPathname = percorsoRisolto;
    }
};

// `vfs` the default of the connections opened while this lives; the previous one again after.
class PredefinitoPerLaProva
{
public:
    // The previous default is looked up before registering, because registering with 1 changes
    // what sqlite3_vfs_find(nullptr) returns.
    explicit PredefinitoPerLaProva(sqlite3_vfs *vfs) : m_vfs(vfs), m_prima(sqlite3_vfs_find(nullptr))
    {
        sqlite3_vfs_register(m_vfs, 1);
    }
    ~PredefinitoPerLaProva()
    {
        // Unregistering the test VFS and registering the old one again with 1 puts the earlier
        // default back for the connections opened later.
        sqlite3_vfs_unregister(m_vfs);
        sqlite3_vfs_register(m_prima, 1);
    }
    PredefinitoPerLaProva(const PredefinitoPerLaProva &) = delete;
    PredefinitoPerLaProva &operator=(const PredefinitoPerLaProva &) = delete;

private:
    sqlite3_vfs *m_vfs;
    sqlite3_vfs *m_prima;
};

// Whatever happens in the folders watched (a file made, opened, written, removed; the folder
// itself opened), as "folder: name (event)".
class OsservatoreCartelle
{
public:
    // IN_NONBLOCK makes the read loop in eventi() stop as soon as the queue is empty, instead of
    // waiting for an event.
    OsservatoreCartelle() : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~OsservatoreCartelle() { ::close(m_fd); }
    OsservatoreCartelle(const OsservatoreCartelle &) = delete;
    OsservatoreCartelle &operator=(const OsservatoreCartelle &) = delete;

    // `tranne`: a name inside whose events are not wanted.
    bool osserva(const QString &cartella, const QString &nome, const QString &tranne = {})
    {
        // IN_ONLYDIR makes the watch fail on anything but a folder; the watch descriptor keys the
        // label and the excluded name that eventi() uses.
        const int wd = ::inotify_add_watch(m_fd, QFile::encodeName(cartella).constData(), IN_ALL_EVENTS | IN_ONLYDIR);
        if (wd >= 0)
            m_cartelle[wd] = {nome, tranne};
        return wd >= 0;
    }

    QStringList eventi() const
    {
        QStringList visti;
        // The buffer is aligned for inotify_event so that the records cast from it below are
        // aligned.
        alignas(inotify_event) char dati[16384];
        ssize_t letti = 0;
        while ((letti = ::read(m_fd, dati, sizeof dati)) > 0) {
            for (ssize_t i = 0; i < letti;) {
                const auto *evento = reinterpret_cast<const inotify_event *>(dati + i);
                // Events on the watched folder itself carry no name (len 0) and are shown as ".".
                const QString dentro = evento->len ? QFile::decodeName(evento->name) : QStringLiteral(".");
                const auto &[nome, tranne] = m_cartelle.at(evento->wd);
                // For the root, tranne is the work folder's new name, so the program's expected
                // opening of that folder is not reported.
                if (dentro != tranne)
                    visti << QStringLiteral("%1: %2 (0x%3)").arg(nome, dentro).arg(evento->mask, 0, 16);
                // Each record is the fixed header plus len bytes of name, padding included, so
                // this steps to the next record.
                i += ssize_t(sizeof(inotify_event)) + evento->len;
            }
        }
        return visti;
    }

private:
    int m_fd;
    std::map<int, std::pair<QString, QString>> m_cartelle;
};

// Asks the engine which VFS serves the file of the given schema; vfs stays nullptr if the file
// control fails.
sqlite3_vfs *vfsDelFile(const db::Connection &connessione, const QByteArray &schema)
{
    sqlite3_vfs *vfs = nullptr;
    sqlite3_file_control(connessione.handle(), schema.constData(), SQLITE_FCNTL_VFS_POINTER, &vfs);
    return vfs;
}

void scriviRigaDiProva(db::Connection &connessione, const QByteArray &schema, int numero)
{
    // Each row carries a text of 3000 'x', so every batch writes a sizeable amount of data to the
    // file and its journal.
    connessione.esegui(QStringLiteral("INSERT INTO %1.righe (numero, testo) VALUES (?, ?)").arg(QString::fromLatin1(schema)),
                       {numero, QString(QLatin1Char('x')).repeated(3000)});
}

enum class BaseDelMotore {
    // The engine the program is built with, under the layer it registers.
    Programma,
    // An engine that resolves full paths, under a layer of the program's.
    RisolventeSottoLoStrato,
    // The same alone: the names it reaches must be seen, or the test would see nothing anywhere.
    RisolventeSenzaStrato,
};

} // namespace

Q_DECLARE_METATYPE(BaseDelMotore)

// The engine reaches a work file only through the work folder the program holds: renamed while
// the engine writes in it, with another folder or a link to one put at its name, the folder held
// keeps every file the engine makes, and the file all that was written.
class tst_StratoFile : public QObject
{
    Q_OBJECT

private slots:
    void ilMotoreLavoraNellaCartellaTenuta_data()
    {
        QTest::addColumn<BaseDelMotore>("base");
        QTest::addColumn<bool>("allegato");
        QTest::addColumn<QString>("giornale");
        QTest::addColumn<bool>("collegamento");
        const std::pair<BaseDelMotore, const char *> basi[] = {
            {BaseDelMotore::Programma, "program's engine"},
            {BaseDelMotore::RisolventeSottoLoStrato, "resolving engine under the layer"},
            {BaseDelMotore::RisolventeSenzaStrato, "resolving engine alone"},
        };
        // One row for each combination: 3 bases × opened or attached × DELETE or WAL × link or
        // folder at the old name, 24 rows in all.
        for (const auto &[base, nomeBase] : basi)
            for (const bool allegato : {false, true})
                for (const QString &giornale : {QStringLiteral("DELETE"), QStringLiteral("WAL")})
                    for (const bool collegamento : {false, true})
                        QTest::addRow("%s, %s, %s, %s", nomeBase, allegato ? "attached" : "opened", qPrintable(giornale),
                                      collegamento ? "link to a victim at the old name" : "folder at the old name")
                            << base << allegato << giornale << collegamento;
    }
    void ilMotoreLavoraNellaCartellaTenuta()
    {
        QFETCH(BaseDelMotore, base);
        QFETCH(bool, allegato);
        QFETCH(QString, giornale);
        QFETCH(bool, collegamento);

        BaseRisolvente risolvente;
        // The layer is built over the resolving VFS; with the base Programma it is not made the
        // default, and the program's own registered layer serves the file, as checked below.
        const std::unique_ptr<sqlite3_vfs> strato = db::stratoFileSopra(&risolvente.vfs, "strato-di-prova");
        // The optional is declared after strato and risolvente, so the old default comes back
        // before the VFS structures it points to are destroyed.
        std::optional<PredefinitoPerLaProva> predefinito;
        if (base == BaseDelMotore::RisolventeSottoLoStrato)
            predefinito.emplace(strato.get());
        else if (base == BaseDelMotore::RisolventeSenzaStrato)
            predefinito.emplace(&risolvente.vfs);

        // altrove keeps the main database of the attached case out of radice, so its files do not
        // show among the watched folder's events.
        QTemporaryDir radice;
        QTemporaryDir altrove;
        const QString vittima = radice.filePath(QStringLiteral("vittima"));
        QVERIFY(QDir().mkdir(vittima));
        QFile suo(vittima + QStringLiteral("/suo.txt"));
        QVERIFY(suo.open(QIODevice::WriteOnly) && suo.write("della vittima") > 0);
        suo.close();

        const CartellaDiLavoro lavoro(radice.path());
        // The work folder CartellaDiLavoro made under radice, taken by its first listed name, is
        // the one renamed below.
        const QString vecchioNome = radice.filePath(cartelleDiLavoro(radice.path()).value(0));
        const QString file = lavoro.percorso(FileTenuto);
        const QByteArray schema = allegato ? "lavoro" : "main";
        // Expected journal file: "-wal" in WAL mode, "-journal" in DELETE mode.
        const QString suffisso = giornale == QLatin1String("WAL") ? QStringLiteral("-wal") : QStringLiteral("-journal");
        OsservatoreCartelle osservatore;
        QString errore;
        // Counts the rows written so far; at the end the file must hold exactly righe rows,
        // numbered 0 to righe − 1.
        int righe = 0;
        try {
            std::unique_ptr<db::Connection> connessione;
            if (allegato) {
                // As the compaction attaches its work file to the program's connection.
                connessione = db::Connection::creaNuovo(altrove.filePath(QStringLiteral("principale.mdb")), ChiaveStrato);
                connessione->esegui(QStringLiteral("ATTACH DATABASE ? AS lavoro KEY ?"), {file, ChiaveStrato});
            } else {
                connessione = db::Connection::creaNuovo(file, ChiaveStrato);
            }
            // Only with the program's engine does the file have to be served by the layer
            // registered under db::NomeStratoFile.
            if (base == BaseDelMotore::Programma)
                QCOMPARE(vfsDelFile(*connessione, schema), sqlite3_vfs_find(db::NomeStratoFile));
            // The schema prefix makes both the journal mode and the table apply to the attached
            // file, not to the main one.
            connessione->eseguiScript(QStringLiteral("PRAGMA %1.journal_mode = %2; CREATE TABLE %1.righe (numero INTEGER, testo TEXT);")
                                          .arg(QString::fromLatin1(schema), giornale));
            {
                db::Transazione transazione(*connessione);
                for (; righe < 10; ++righe)
                    scriviRigaDiProva(*connessione, schema, righe);
                // Checked inside the open transaction, so the folder is known to be in use by the
                // engine at the moment it is renamed.
                QVERIFY2(QFile::exists(lavoro.percorso(FileTenuto + suffisso)), "the journal is open in the work folder");

                // The rename and the replacement happen before any watch is set, so the test's own
                // moves are never counted among the events.
                QVERIFY(::rename(QFile::encodeName(vecchioNome).constData(),
                                 QFile::encodeName(radice.filePath(NuovoNome)).constData()) == 0);
                if (collegamento)
                    QVERIFY(QFile::link(vittima, vecchioNome));
                else
                    QVERIFY(QDir().mkdir(vecchioNome));
                // (the work folder itself is opened there, by its descriptor, to make its names durable)
                QVERIFY(osservatore.osserva(radice.path(), QStringLiteral("shared folder"), NuovoNome));
                QVERIFY(osservatore.osserva(vittima, QStringLiteral("victim")));
                // A link at the old name is covered by the victim's watch; only a real folder
                // there needs its own.
                if (!collegamento)
                    QVERIFY(osservatore.osserva(vecchioNome, QStringLiteral("folder at the old name")));

                for (; righe < 20; ++righe)
                    scriviRigaDiProva(*connessione, schema, righe);
                transazione.conferma();
            }
            // Two more transactions of ten rows each after the move, bringing the total to 40
            // rows.
            for (int transazioni = 0; transazioni < 2; ++transazioni) {
                db::Transazione transazione(*connessione);
                for (const int fine = righe + 10; righe < fine; ++righe)
                    scriviRigaDiProva(*connessione, schema, righe);
                transazione.conferma();
            }
        } catch (const db::DbError &e) {
            // The error is collected instead of failing at once, because for the resolving engine
            // alone a failure is one of the expected ways it gets seen.
            errore = e.descrizione() + QLatin1Char(' ') + e.sqlite();
        }
        // Read after the connection is closed at the end of the try block, so the events of
        // closing are included as well.
        QStringList problemi = osservatore.eventi();
        if (!errore.isEmpty())
            problemi << errore;
        // The victim must still hold only suo.txt, hidden entries included.
        if (QDir(vittima).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) != QStringList{QStringLiteral("suo.txt")})
            problemi << QStringLiteral("the victim's folder changed");
        for (const QString &resto : {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
            if (QFile::exists(lavoro.percorso(FileTenuto + resto)))
                problemi << QStringLiteral("%1 left in the work folder").arg(FileTenuto + resto);
        // Reopens the same path that was written through and counts rows: with all 40 written,
        // count(*) must be 40 and max(numero) 39.
        const auto letta = db::Connection::apri(file, ChiaveStrato);
        auto conteggio = letta->prepara(QStringLiteral("SELECT count(*), max(numero) FROM righe"));
        QVERIFY(conteggio.next());
        if (conteggio.intero(0) != righe || conteggio.intero(1) != righe - 1)
            problemi << QStringLiteral("%1 rows in the work file of the %2 written").arg(conteggio.intero(0)).arg(righe);

        // The expectation is reversed here: this base works by the folder's name, and something
        // must have been noticed.
        if (base == BaseDelMotore::RisolventeSenzaStrato)
            QVERIFY2(!problemi.isEmpty(), "an engine working by the folder's name must be seen");
        else
            QVERIFY2(problemi.isEmpty(), qPrintable(problemi.join(QStringLiteral("; "))));
    }
};

QV_REGISTER_TEST(tst_StratoFile);
#include "tst_StratoFile.moc"
