#include "platform/db/BloccoArchivio.h"

#include "platform/db/DbError.h"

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

constexpr int ErroreFileBlocco = 75; // path/file access error

bool senzaPermesso(int err)
{
    return err == EACCES || err == EPERM || err == EROFS;
}

bool bloccoNonSupportato(int err)
{
    return err == EINVAL || err == ENOLCK || err == EOPNOTSUPP;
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

flock tuttoIlFile(short tipo)
{
    flock f{};
    f.l_type = tipo;
    f.l_whence = SEEK_SET;
    return f; // l_start 0, l_len 0: the whole file, however long
}

// The lock of the open file, not of the process: a second claim within one process conflicts
// too, and closing another descriptor of the file cannot drop it. Where the file system lacks
// it, the process's lock (the one SQLite itself relies on). 0 or the errno of the failure.
int bloccaTuttoIlFile(int fd, short tipo)
{
    flock f = tuttoIlFile(tipo);
    if (::fcntl(fd, F_OFD_SETLK, &f) == 0)
        return 0;
    if (!bloccoNonSupportato(errno))
        return errno;
    f = tuttoIlFile(tipo);
    return ::fcntl(fd, F_SETLK, &f) == 0 ? 0 : errno;
}

// Whether the lock that stopped ours is another copy's exclusive one, which wrote who it is.
bool tenutoInEsclusiva(int fd)
{
    flock f = tuttoIlFile(F_WRLCK);
    if (::fcntl(fd, F_OFD_GETLK, &f) != 0) {
        f = tuttoIlFile(F_WRLCK);
        if (::fcntl(fd, F_GETLK, &f) != 0)
            return false;
    }
    return f.l_type == F_WRLCK;
}

// "computer\nprocess\n", as the holder wrote it.
QByteArray testoTitolare()
{
    return QSysInfo::machineHostName().toUtf8() + '\n' + QByteArray::number(qint64(::getpid())) + '\n';
}

DbError giaAperto(const QString &database, int fd)
{
    QString chi;
    if (tenutoInEsclusiva(fd)) {
        char testo[512];
        const ssize_t letti = ::pread(fd, testo, sizeof testo, 0);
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
    return DbError(ErroreFileBlocco, QStringLiteral("Impossibile usare il file di blocco '%1' accanto al database: %2")
                                         .arg(percorso, motivoInItaliano(err)));
}

bool stessoFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

QString BloccoArchivio::percorsoBloccoDi(const QString &percorsoDatabase)
{
    const QFileInfo file(percorsoDatabase);
    const QString reale = file.canonicalFilePath();
    const QFileInfo database(reale.isEmpty() ? file.absoluteFilePath() : reale);
    // Hidden, as nothing the user works with.
    return database.absoluteDir().filePath(QLatin1Char('.') + database.fileName() + QStringLiteral(".blocco"));
}

BloccoArchivio::BloccoArchivio(const QString &percorsoDatabase)
    : m_database(QFileInfo(percorsoDatabase).canonicalFilePath()), m_percorsoBlocco(percorsoBloccoDi(percorsoDatabase))
{
    if (!QFileInfo(percorsoDatabase).isFile())
        throw fileInesistente(percorsoDatabase);
    const QByteArray nome = QFile::encodeName(m_percorsoBlocco);
    m_fd = ::open(nome.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (m_fd >= 0) {
        // Whoever may write the database may claim it: the new lock file takes the database's modes.
        struct stat database{};
        if (::stat(QFile::encodeName(m_database).constData(), &database) == 0)
            ::fchmod(m_fd, (database.st_mode & 0666) | S_IRUSR | S_IWUSR);
    } else if (errno == EEXIST || senzaPermesso(errno)) {
        m_fd = ::open(nome.constData(), O_RDWR | O_CLOEXEC);
    }
    short tipo = F_WRLCK;
    m_accesso = Accesso::Esclusivo;
    if (m_fd < 0 && senzaPermesso(errno)) {
        m_fd = ::open(nome.constData(), O_RDONLY | O_CLOEXEC);
        tipo = F_RDLCK;
        m_accesso = Accesso::Condiviso;
    }
    if (m_fd < 0) {
        const int err = errno;
        // No lock file and none can be made: a copy that cannot write either.
        if (err == ENOENT || senzaPermesso(err)) {
            m_accesso = Accesso::Nessuno;
            return;
        }
        throw fileBloccoInutilizzabile(m_percorsoBlocco, err);
    }
    const int err = bloccaTuttoIlFile(m_fd, tipo);
    if (err != 0) {
        const DbError errore = err == EAGAIN || err == EACCES ? giaAperto(percorsoDatabase, m_fd)
                                                              : fileBloccoInutilizzabile(m_percorsoBlocco, err);
        ::close(m_fd);
        m_fd = -1;
        throw errore;
    }
    if (tipo == F_WRLCK) {
        // Who holds it, for the message of the copy it keeps out; the lock holds without it.
        const QByteArray chi = testoTitolare();
        if (::ftruncate(m_fd, 0) != 0 || ::pwrite(m_fd, chi.constData(), size_t(chi.size()), 0) != chi.size())
            qWarning("cannot write to the lock file %s: %s", nome.constData(), std::strerror(errno));
    }
}

BloccoArchivio::~BloccoArchivio()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool BloccoArchivio::custodisce(const QString &percorsoDatabase) const
{
    if (QFileInfo(percorsoDatabase).canonicalFilePath() != m_database || m_database.isEmpty())
        return false;
    struct stat nome{};
    const bool esiste = ::stat(QFile::encodeName(m_percorsoBlocco).constData(), &nome) == 0;
    if (m_fd < 0)
        return !esiste;
    struct stat tenuto{};
    return esiste && ::fstat(m_fd, &tenuto) == 0 && stessoFile(nome, tenuto);
}

} // namespace db
