/*
 * Claims a database file for this process with two holds: a record lock on a hidden lock file
 * beside it, and a RivendicazioneFile on the database itself. The lock is taken for writing or for
 * reading depending on how the lock file can be opened. The constructor opens the lock file
 * (apriFileBlocco), locks it, claims the database, registers the lock file's device and inode in a
 * process-wide set, then writes the holder's computer and process into it, which giaAperto reads
 * back for another copy's message. Each failure closes what is open before throwing.
 */
#include "platform/db/BloccoArchivio.h"

#include "platform/Errore.h"
#include "platform/db/BloccoRecord.h"
#include "platform/db/CondivisoComeIlDatabase.h"
#include "platform/db/DbError.h"
#include "platform/db/FileTenuti.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {


// Errors meaning this user may not write here, or the file system is read-only: the callers fall
// back to a read-only open or to no lock rather than fail.
bool senzaPermesso(int err)
{
    return err == EACCES || err == EPERM || err == EROFS;
}

// The user reads why in Italian; the system's own words go to the log.
QString motivoInItaliano(int err)
{
    qWarning("lock file: %s", std::strerror(err));
    if (bloccoNonSupportato(err))
        return QStringLiteral("la cartella non consente di bloccare i file");
    if (senzaPermesso(err))
        return QStringLiteral("autorizzazione negata");
    if (err == EIO)
        return QStringLiteral("errore di I/O della periferica");
    return QStringLiteral("errore di accesso al file (codice %1)").arg(err);
}

// "computer\nprocess\n", as the holder wrote it.
QByteArray testoTitolare()
{
    return QSysInfo::machineHostName().toUtf8() + '\n' + QByteArray::number(qint64(::getpid())) + '\n';
}

// `fd`: the lock file, when it is open here; the holder's name is read from it when the holder
// has it.
DbError giaAperto(const QString &database, int fd)
{
    QString chi;
    // Only a write lock held by another is asked about, since only a holder of the write lock
    // writes its name; shared holders leave the message without one.
    if (fd >= 0 && bloccoDiAltri(fd, F_WRLCK, 0, 0) == F_WRLCK) {
        char testo[512];
        const ssize_t letti = ::pread(fd, testo, sizeof testo, 0);
        // A failed pread gives -1, clamped to an empty array; e.g. "pc1\n4242\n" splits into
        // "pc1", "4242" and an empty third piece and passes the check, while a file with one line
        // does not.
        const QList<QByteArray> righe = QByteArray(testo, int(std::max<ssize_t>(letti, 0))).split('\n');
        if (righe.size() >= 2 && !righe[0].isEmpty() && !righe[1].isEmpty())
            chi = QStringLiteral(" (computer %1, processo %2)").arg(QString::fromUtf8(righe[0]), QString::fromUtf8(righe[1]));
    }
    return DbError(FileGiaAperto, QStringLiteral("Il database '%1' è già aperto in un'altra copia di Quorvel%2. "
                                                 "Chiudere l'altra copia prima di aprirlo.")
                                      .arg(database, chi));
}

DbError fileBloccoInutilizzabile(const QString &percorso, int err)
{
    return DbError(Errore::AccessoFile, QStringLiteral("Impossibile usare il file di blocco '%1' accanto al database: %2")
                                         .arg(percorso, motivoInItaliano(err)));
}

// A link at the lock file's name, or a second name of some file, may lead to any file, another
// user's or the database itself: it is neither opened for writing nor cut.
DbError fileBloccoEstraneo(const QString &percorso)
{
    return DbError(Errore::AccessoFile, QStringLiteral("Il file di blocco '%1' accanto al database è un collegamento o un "
                                                    "altro nome di un file: non viene usato né scritto, e il database "
                                                    "non viene aperto. Rimuoverlo prima di aprire il database.")
                                         .arg(QDir::toNativeSeparators(percorso)));
}

DbError databaseIlleggibile(const QString &percorso, int err)
{
    return DbError(Errore::AccessoFile, QStringLiteral("Impossibile leggere il database '%1': %2")
                                         .arg(percorso, motivoInItaliano(err)));
}

// The lock files this process holds.
FileTenuti &blocchiTenuti()
{
    // A function-local static built on first use and shared by every BloccoArchivio of the
    // process, so bloccoTenutoQui sees them all.
    static FileTenuti tenuti;
    return tenuti;
}

// The lock file the program makes: a regular file with one name.
bool fileDiBloccoProprio(const struct stat &stato)
{
    // After lstat a symbolic link fails S_ISREG; after fstat an st_nlink above 1 means a hard link
    // gives the file a second name.
    return S_ISREG(stato.st_mode) && stato.st_nlink == 1;
}

QString fileBloccoNonScrivibile(const QString &percorso)
{
    return QStringLiteral("Il file di blocco '%1', che impedisce di aprire il database in due copie di Quorvel, non "
                          "può essere scritto.")
        .arg(QDir::toNativeSeparators(percorso));
}

} // namespace

QString BloccoArchivio::percorsoBloccoDi(const QString &percorsoDatabase)
{
    const QFileInfo file(percorsoDatabase);
    // canonicalFilePath is empty when the file does not exist, and the absolute path is used
    // instead; e.g. "/dati/archivio.db" gives "/dati/.archivio.db.blocco".
    const QString reale = file.canonicalFilePath();
    const QFileInfo database(reale.isEmpty() ? file.absoluteFilePath() : reale);
    // Hidden, as nothing the user works with.
    return database.absoluteDir().filePath(QLatin1Char('.') + database.fileName() + QStringLiteral(".blocco"));
}

int BloccoArchivio::apriFileBlocco(short &tipo)
{
    const QByteArray nome = QFile::encodeName(m_percorsoBlocco);
    struct stat stato{};
    // A name that exists but is not a plain single-named file is refused before any open, so
    // nothing is created or written through it.
    if (::lstat(nome.constData(), &stato) == 0 && !fileDiBloccoProprio(stato))
        throw fileBloccoEstraneo(m_percorsoBlocco);
    // Never through a link: O_EXCL does not follow one, O_NOFOLLOW refuses one.
    int fd = ::open(nome.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Newly created here, so its group and modes follow the database's and the write lock is
    // wanted.
    if (fd >= 0) {
        condividiComeIlDatabase(fd, m_percorsoDatabase);
        tipo = F_WRLCK;
        m_accesso = Accesso::Esclusivo;
        return fd;
    }
    // For a name that already exists, O_NONBLOCK keeps an open of a FIFO from waiting and O_NOCTTY
    // keeps a terminal from becoming the controlling one; the fstat check below refuses both.
    constexpr int Esistente = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // A permission error on create can still leave an existing file openable, as in a folder this
    // user cannot write.
    if (errno == EEXIST || senzaPermesso(errno))
        fd = ::open(nome.constData(), O_RDWR | Esistente);
    tipo = F_WRLCK;
    m_accesso = Accesso::Esclusivo;
    // Readable only: several read-only copies can share a read lock, and it stops any copy asking
    // for the write lock.
    if (fd < 0 && senzaPermesso(errno)) {
        fd = ::open(nome.constData(), O_RDONLY | Esistente);
        tipo = F_RDLCK;
        m_accesso = Accesso::Condiviso;
        m_motivoSoloLettura = fileBloccoNonScrivibile(m_percorsoBlocco);
    }
    if (fd < 0) {
        const int err = errno;
        // ELOOP is what O_NOFOLLOW gives for a symbolic link.
        if (err == ELOOP)
            throw fileBloccoEstraneo(m_percorsoBlocco);
        if (err != ENOENT && !senzaPermesso(err))
            throw fileBloccoInutilizzabile(m_percorsoBlocco, err);
        // No lock is taken and the constructor goes on to claim the database for reading.
        m_accesso = Accesso::Nessuno;
        m_motivoSoloLettura =
            err == ENOENT
                // No lock file and none can be made: a copy that cannot write either.
                ? QStringLiteral("La cartella del database '%1' non può essere scritta.")
                      .arg(QDir::toNativeSeparators(QFileInfo(m_percorsoBlocco).absolutePath()))
                : QStringLiteral("Il file di blocco '%1', che impedisce di aprire il database in due copie di Quorvel, "
                                 "non può essere né letto né scritto.")
                      .arg(QDir::toNativeSeparators(m_percorsoBlocco));
        return -1;
    }
    // Checks the file actually opened, since the name may have changed between lstat and open.
    if (::fstat(fd, &stato) != 0 || !fileDiBloccoProprio(stato)) {
        ::close(fd);
        throw fileBloccoEstraneo(m_percorsoBlocco);
    }
    return fd;
}

BloccoArchivio::BloccoArchivio(const QString &percorsoDatabase)
    : m_percorsoDatabase(QFileInfo(percorsoDatabase).canonicalFilePath()), m_percorsoBlocco(percorsoBloccoDi(percorsoDatabase))
{
    // The given path is checked because m_percorsoDatabase is already canonical and empty for a
    // missing file.
    if (!QFileInfo(percorsoDatabase).isFile())
        throw fileInesistente(percorsoDatabase);
    short tipo = F_RDLCK;
    m_fd = apriFileBlocco(tipo);
    if (m_fd >= 0) {
        // Length 0 locks to the end of the file, without waiting: a held lock means another copy
        // has it.
        const int err = bloccaRecord(m_fd, tipo, 0, 0);
        if (err != 0) {
            // A throwing constructor never runs the destructor, so the descriptor is closed here.
            const DbError errore = bloccoConteso(err) ? giaAperto(percorsoDatabase, m_fd)
                                                      : fileBloccoInutilizzabile(m_percorsoBlocco, err);
            ::close(m_fd);
            m_fd = -1;
            throw errore;
        }
    }
    // The file itself, which any name of it and a lock file removed meanwhile still meet.
    const bool scrittura = m_fd >= 0 && tipo == F_WRLCK;
    // Asked for writing only with the lock file held for writing; a shared lock or none claims for
    // reading.
    const int err = RivendicazioneFile::prendi(m_percorsoDatabase, scrittura, m_rivendicazione);
    if (err != 0) {
        // EAGAIN from the claim is read as another copy holding the file, named without a holder
        // since no lock file is read.
        const DbError errore = err == EAGAIN ? giaAperto(percorsoDatabase, -1)
                               : err == ENOENT ? fileInesistente(percorsoDatabase)
                                               : databaseIlleggibile(percorsoDatabase, err);
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        throw errore;
    }
    // The claim can come back read-only even when writing was asked; consenteScrittura checks it
    // too, so this only gives the reason.
    if (scrittura && !m_rivendicazione.perScrittura())
        m_motivoSoloLettura = QStringLiteral("Il file del database non può essere scritto.");
    struct stat stato{};
    // Kept by device and inode so bloccoTenutoQui knows the file under any path, and the
    // destructor removes the same pair.
    if (m_fd >= 0 && ::fstat(m_fd, &stato) == 0) {
        m_dispositivoBlocco = stato.st_dev;
        m_inodeBlocco = stato.st_ino;
        blocchiTenuti().aggiungi(m_dispositivoBlocco, m_inodeBlocco);
    }
    if (scrittura) {
        // Who holds it, for the message of the copy it keeps out; the lock holds without it.
        const QByteArray chi = testoTitolare();
        // Truncating first leaves no tail of a longer text written by an earlier holder.
        if (::ftruncate(m_fd, 0) != 0 || ::pwrite(m_fd, chi.constData(), size_t(chi.size()), 0) != chi.size())
            qWarning("cannot write to the lock file %s: %s", qUtf8Printable(m_percorsoBlocco), std::strerror(errno));
    }
}

BloccoArchivio::~BloccoArchivio()
{
    // Non-zero only when the pair was registered in the constructor.
    if (m_inodeBlocco != 0)
        blocchiTenuti().togli(m_dispositivoBlocco, m_inodeBlocco);
    if (m_fd >= 0)
        ::close(m_fd);
}

bool BloccoArchivio::bloccoTenutoQui(const QString &percorso)
{
    return blocchiTenuti().contiene(percorso);
}

bool BloccoArchivio::custodisce(const QString &percorsoDatabase) const
{
    // An equal canonical path alone is not enough: the claim must still be on the file now at that
    // path.
    return !m_percorsoDatabase.isEmpty() && QFileInfo(percorsoDatabase).canonicalFilePath() == m_percorsoDatabase &&
           m_rivendicazione.eIlFileA(percorsoDatabase);
}

RivendicazioneFile BloccoArchivio::rivendicaSostituto(const QString &nuovoFile) const
{
    RivendicazioneFile sostituto;
    // Taken with the current claim's write mode, so the substitute gives this copy the same
    // access.
    const int err = RivendicazioneFile::prendi(nuovoFile, m_rivendicazione.perScrittura(), sostituto);
    if (err == EAGAIN)
        throw giaAperto(nuovoFile, -1);
    if (err != 0)
        throw databaseIlleggibile(nuovoFile, err);
    return sostituto;
}

RivendicazioneFile BloccoArchivio::passaAlSostituto(RivendicazioneFile sostituto)
{
    // After the swap `sostituto` holds the previous claim, handed back to the caller.
    std::swap(m_rivendicazione, sostituto);
    return sostituto;
}

} // namespace db
