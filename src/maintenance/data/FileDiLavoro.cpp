#include "maintenance/data/FileDiLavoro.h"

#include "maintenance/data/HuffmanError.h"
#include "platform/Errore.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace manutenzione {

namespace {

Q_LOGGING_CATEGORY(registroFileDiLavoro, "quorvel.manutenzione")

// The byte the mark locks: in the page SQLite never writes, past the bytes it locks itself, so
// that the mark neither meets the engine's locks nor stops a write where locks are enforced.
constexpr off_t ByteDelSegno = 0x40000300;

enum class SegnoTenuto { Messo, Conteso, SenzaBlocchi };

// Locks held by the open file itself (not the process), so that closing another descriptor of
// the same file does not drop them, and released by the system when the process ends.
SegnoTenuto segnaTenuto(int fd, short tipo)
{
    struct flock blocco {};
    blocco.l_type = tipo;
    blocco.l_whence = SEEK_SET;
    blocco.l_start = ByteDelSegno;
    blocco.l_len = 1;
    if (::fcntl(fd, F_OFD_SETLK, &blocco) == 0)
        return SegnoTenuto::Messo;
    return errno == EAGAIN || errno == EACCES ? SegnoTenuto::Conteso : SegnoTenuto::SenzaBlocchi;
}

// A lock of another holder anywhere in the file: a database in a transaction, a file some program
// keeps for itself.
bool bloccatoDaAltri(int fd)
{
    struct flock blocco {};
    blocco.l_type = F_WRLCK;
    blocco.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_GETLK, &blocco) == 0 && blocco.l_type != F_UNLCK;
}

bool stessoFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The path still names the file open on `fd`.
bool nomeDi(int fd, const QByteArray &percorso)
{
    struct stat aperto, nome;
    return ::fstat(fd, &aperto) == 0 && ::stat(percorso.constData(), &nome) == 0 && stessoFile(aperto, nome);
}

bool stessoFile(const QString &a, const QString &b)
{
    struct stat sa, sb;
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
           stessoFile(sa, sb);
}

constexpr int ErroreFileDiLavoro = HuffmanError::PathFileAccessError;

} // namespace

int creaFileTenuto(const QString &percorso, int flags, mode_t modo)
{
    const QByteArray nome = QFile::encodeName(percorso);
    for (int tentativo = 0; tentativo < 3; ++tentativo) {
        const int fd = ::open(nome.constData(), flags | O_CREAT | O_EXCL | O_CLOEXEC, modo);
        if (fd < 0)
            return -1;
        // A process that found it still unmarked may have removed it meanwhile: then it is made again.
        const SegnoTenuto segno = segnaTenuto(fd, F_WRLCK);
        if (segno == SegnoTenuto::SenzaBlocchi || (segno == SegnoTenuto::Messo && nomeDi(fd, nome)))
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

bool rimuoviSeAbbandonato(const QString &percorso, const QString &protetto)
{
    const QByteArray nome = QFile::encodeName(percorso);
    struct stat st;
    if (::lstat(nome.constData(), &st) != 0)
        return errno == ENOENT;
    // A folder or a link under a work file's name is the user's; so is the database by any name
    // (asked before opening it: closing a descriptor of it would drop the engine's locks on it).
    if (!S_ISREG(st.st_mode) || (!protetto.isEmpty() && stessoFile(percorso, protetto)))
        return false;
    const int fd = ::open(nome.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    // Held while it is looked at, so that its holder, if it is just making it, makes another.
    const SegnoTenuto segno = segnaTenuto(fd, F_RDLCK);
    const bool abbandonato = segno == SegnoTenuto::SenzaBlocchi || (segno == SegnoTenuto::Messo && !bloccatoDaAltri(fd));
    bool rimosso = false;
    if (abbandonato && nomeDi(fd, nome)) {
        rimosso = ::unlink(nome.constData()) == 0;
        if (!rimosso)
            qCWarning(registroFileDiLavoro, "cannot remove %s: %s", nome.constData(), strerror(errno));
    }
    ::close(fd);
    return rimosso;
}

FileDiLavoro::FileDiLavoro(const QString &percorso, const QString &database) : m_percorso(percorso)
{
    const QString nativo = QDir::toNativeSeparators(percorso);
    if (!database.isEmpty() && stessoFile(percorso, database))
        throw Errore(ErroreFileDiLavoro, QStringLiteral("Il file di lavoro '%1' è il database in uso: rinominare il "
                                                        "database per poter eseguire l'operazione.")
                                             .arg(nativo));
    for (int tentativo = 0;; ++tentativo) {
        // Only the program reads it; once it replaces the database it takes the database's permissions.
        m_fd = creaFileTenuto(percorso, O_RDWR, 0600);
        if (m_fd >= 0)
            return;
        const int err = errno;
        if (err != EEXIST) {
            const HuffmanError motivo = HuffmanError::fromErrno(err, {}, false);
            throw Errore(motivo.number(), QStringLiteral("Impossibile creare il file di lavoro '%1': %2.")
                                              .arg(nativo, motivo.description()));
        }
        if (tentativo >= 2 || !rimuoviSeAbbandonato(percorso, database))
            throw Errore(ErroreFileDiLavoro,
                         QStringLiteral("Il file di lavoro '%1' è in uso da un'altra operazione in corso, forse di "
                                        "un'altra copia del programma: riprovare al suo termine.")
                             .arg(nativo));
    }
}

FileDiLavoro::~FileDiLavoro()
{
    if (m_fd < 0)
        return;
    const QByteArray nome = QFile::encodeName(m_percorso);
    if (nomeDi(m_fd, nome))
        ::unlink(nome.constData());
    ::close(m_fd);
}

void FileDiLavoro::permessiDi(const QString &modello)
{
    struct stat st;
    if (m_fd < 0 || ::stat(QFile::encodeName(modello).constData(), &st) != 0)
        return;
    // The group first on its own: a user who may not give the file away may still share it.
    if (::fchown(m_fd, st.st_uid, st.st_gid) != 0 && ::fchown(m_fd, uid_t(-1), st.st_gid) != 0)
        qCWarning(registroFileDiLavoro, "%s keeps its owner and group: %s", qUtf8Printable(m_percorso), strerror(errno));
    if (::fchmod(m_fd, st.st_mode & 07777) != 0)
        qCWarning(registroFileDiLavoro, "%s keeps its permissions: %s", qUtf8Printable(m_percorso), strerror(errno));
}

void FileDiLavoro::consegnato()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

} // namespace manutenzione
