#include "platform/FileNuovo.h"

#include "platform/Errore.h"
#include "platform/FileDaScrivere.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int ErroreScrittura = 75; // path/file access error

// The system's words go to the log.
Errore nonScritto(const QString &percorso, int err)
{
    qWarning("cannot write %s: %s", qUtf8Printable(percorso), std::strerror(err));
    return Errore(ErroreScrittura, QStringLiteral("Impossibile scrivere il file %1.").arg(QDir::toNativeSeparators(percorso)));
}

// The permissions the file at the name has, or those a new file gets.
mode_t permessiPer(const QString &percorso)
{
    struct stat stato{};
    if (::stat(QFile::encodeName(percorso).constData(), &stato) == 0 && S_ISREG(stato.st_mode))
        return stato.st_mode & 07777;
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    return 0666 & ~maschera;
}

} // namespace

FileNuovo::FileNuovo(const QString &percorso) : m_percorso(QFileInfo(percorso).absoluteFilePath())
{
    controllaNomeDaScrivere(m_percorso);
    const QByteArray base = QFile::encodeName(m_percorso) + ".tmp-" + QByteArray::number(qint64(::getpid())) + '-';
    int fd = -1;
    for (int n = 1; fd < 0; ++n) {
        m_temporaneo = QFile::decodeName(base + QByteArray::number(n));
        fd = ::open(QFile::encodeName(m_temporaneo).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && (errno != EEXIST || n >= 100))
            throw nonScritto(m_percorso, errno);
    }
    if (::fchmod(fd, permessiPer(m_percorso)) != 0 || !m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        const int err = errno;
        ::close(fd);
        ::unlink(QFile::encodeName(m_temporaneo).constData());
        throw nonScritto(m_percorso, err);
    }
}

FileNuovo::~FileNuovo()
{
    m_file.close();
    if (!m_confermato)
        ::unlink(QFile::encodeName(m_temporaneo).constData());
}

void FileNuovo::conferma()
{
    if (!m_file.flush() || ::fsync(m_file.handle()) != 0)
        throw nonScritto(m_percorso, errno);
    m_file.close();
    // Asked again: what took the name meanwhile is no more written through than what had it.
    controllaNomeDaScrivere(m_percorso);
    if (::rename(QFile::encodeName(m_temporaneo).constData(), QFile::encodeName(m_percorso).constData()) != 0)
        throw nonScritto(m_percorso, errno);
    m_confermato = true;
}
