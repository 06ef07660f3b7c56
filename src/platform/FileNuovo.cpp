#include "platform/FileNuovo.h"

#include "platform/CartellaDiLavoro.h"
#include "platform/ErroriFile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The name of the new file inside the work folder.
const QString NomeNuovo = QStringLiteral("nuovo");

// The permissions of the file the new one replaces when it is this user's, whose choice they were,
// less the set-ID and sticky bits; otherwise those a new file gets. Another user's file at the name
// says nothing of who may read or change this user's.
mode_t permessiPer(const QString &percorso)
{
    struct stat stato{};
    if (::lstat(QFile::encodeName(percorso).constData(), &stato) == 0 && S_ISREG(stato.st_mode) &&
        stato.st_uid == ::geteuid())
        return stato.st_mode & 0777;
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    return 0666 & ~maschera;
}

SceltaDelNome sceltaDi(FileNuovo::Nome nome)
{
    return nome == FileNuovo::Nome::Utente ? SceltaDelNome::Utente : SceltaDelNome::Programma;
}

Errore nonScritto(const QString &percorso, const Errore &motivo)
{
    return Errore(motivo.numero(), QStringLiteral("Impossibile scrivere il file '%1': %2")
                                       .arg(QDir::toNativeSeparators(percorso), motivo.descrizione()));
}

} // namespace

// Writes straight into the new file, keeping the errno of the first write that failed.
class FileNuovo::Dispositivo : public QIODevice
{
public:
    explicit Dispositivo(int fd) : m_fd(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    int errore() const { return m_errore; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *dati, qint64 lunghezza) override
    {
        for (qint64 scritti = 0; scritti < lunghezza;) {
            const ssize_t n = ::write(m_fd, dati + scritti, size_t(lunghezza - scritti));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                if (m_errore == 0)
                    m_errore = errno;
                setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
                return -1;
            }
            scritti += n;
        }
        return lunghezza;
    }

private:
    int m_fd;
    int m_errore = 0;
};

FileNuovo::FileNuovo(const QString &percorso, Nome nome) : m_percorso(QFileInfo(percorso).absoluteFilePath()), m_nome(nome)
{
    controllaNomeDaScrivere(m_percorso, sceltaDi(nome));
    const mode_t modo = permessiPer(m_percorso);
    try {
        m_lavoro = std::make_unique<CartellaDiLavoro>(QFileInfo(m_percorso).absolutePath());
        m_fd = m_lavoro->crea(NomeNuovo, O_WRONLY, modo);
    } catch (const Errore &motivo) {
        throw nonScritto(m_percorso, motivo);
    }
    // The modes asked for, whatever the umask.
    ::fchmod(m_fd, modo);
}

FileNuovo::~FileNuovo()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QIODevice &FileNuovo::dispositivo()
{
    if (!m_dispositivo)
        m_dispositivo = std::make_unique<Dispositivo>(m_fd);
    return *m_dispositivo;
}

int FileNuovo::erroreDiScrittura() const
{
    return m_dispositivo ? m_dispositivo->errore() : 0;
}

Errore FileNuovo::errore(int err) const
{
    qWarning("cannot write %s: %s", qUtf8Printable(m_percorso), std::strerror(err));
    return nonScritto(m_percorso, errorifile::daErrno(err, false, QFileInfo(m_percorso).absolutePath()));
}

void FileNuovo::conferma()
{
    if (erroreDiScrittura() != 0)
        throw errore(erroreDiScrittura());
    if (::fsync(m_fd) != 0)
        throw errore(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        throw errore(errno);
    // Asked again: what took the name meanwhile is no more written through than what had it.
    controllaNomeDaScrivere(m_percorso, sceltaDi(m_nome));
    try {
        m_lavoro->installa(NomeNuovo, QFileInfo(m_percorso).fileName());
        m_lavoro->rendiDurevole();
    } catch (const Errore &motivo) {
        throw nonScritto(m_percorso, motivo);
    }
}
