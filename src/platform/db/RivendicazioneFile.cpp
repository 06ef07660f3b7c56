/*
 * Claims a file by opening it, recording its device and inode, and locking one byte for writing or
 * reading. Each claim's device and inode go into one set shared by the process, which
 * rivendicatoQui consults. They leave it when the claim is released by destruction or by being
 * moved over.
 */
#include "platform/db/RivendicazioneFile.h"

#include "platform/db/FileTenuti.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace db {

namespace {

// The files this process has claimed.
FileTenuti &fileRivendicati()
{
    // A static local built on first use, so claims made anywhere in the process share one set.
    static FileTenuti rivendicati;
    return rivendicati;
}

} // namespace

RivendicazioneFile::~RivendicazioneFile()
{
    rilascia();
}

RivendicazioneFile::RivendicazioneFile(RivendicazioneFile &&altra) noexcept
    : m_fd(std::exchange(altra.m_fd, -1)), m_scrittura(altra.m_scrittura),
      m_dispositivo(altra.m_dispositivo), m_inode(altra.m_inode)
{
}

RivendicazioneFile &RivendicazioneFile::operator=(RivendicazioneFile &&altra) noexcept
{
    if (this != &altra) {
        // Released first: otherwise the old descriptor would stay open and its entry would stay in
        // the set.
        rilascia();
        m_fd = std::exchange(altra.m_fd, -1);
        m_scrittura = altra.m_scrittura;
        m_dispositivo = altra.m_dispositivo;
        m_inode = altra.m_inode;
    }
    return *this;
}

void RivendicazioneFile::rilascia()
{
    if (m_fd < 0)
        return;
    fileRivendicati().togli(m_dispositivo, m_inode);
    ::close(m_fd);
    m_fd = -1;
}

int RivendicazioneFile::prendi(const QString &percorso, bool scrittura, RivendicazioneFile &presa)
{
    const QByteArray nome = QFile::encodeName(percorso);
    int fd = scrittura ? ::open(nome.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY) : -1;
    // Refusals for permission, a read-only file system or a busy text file fall back to reading;
    // any other error when opening for writing is returned as it is.
    if (fd < 0) {
        if (scrittura && errno != EACCES && errno != EPERM && errno != EROFS && errno != ETXTBSY)
            return errno;
        scrittura = false;
        fd = ::open(nome.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            return errno;
    }
    struct stat stato{};
    // fstat on the descriptor held, so the device and inode recorded are of the opened file,
    // whatever the path names later.
    int err = ::fstat(fd, &stato) == 0 ? 0 : errno;
    if (err == 0)
        err = bloccaFileAperto(fd, scrittura ? F_WRLCK : F_RDLCK, ByteDellaRivendicazione, 1);
    // Where the file system has no locks of the open file, the file is held without a byte locked.
    if (err != 0 && !bloccoNonSupportato(err)) {
        ::close(fd);
        // A lock held elsewhere becomes EAGAIN, whatever code the system reported.
        return bloccoConteso(err) ? EAGAIN : err;
    }
    // Built locally and moved into `presa` only on success, so every failure leaves `presa`
    // untouched; the move assignment releases any claim `presa` held before.
    RivendicazioneFile nuova;
    nuova.m_fd = fd;
    nuova.m_scrittura = scrittura;
    nuova.m_dispositivo = stato.st_dev;
    nuova.m_inode = stato.st_ino;
    fileRivendicati().aggiungi(stato.st_dev, stato.st_ino);
    presa = std::move(nuova);
    return 0;
}

bool RivendicazioneFile::rivendicatoQui(const QString &percorso)
{
    return fileRivendicati().contiene(percorso);
}

bool RivendicazioneFile::eIlFileA(const QString &percorso) const
{
    struct stat tenuto{}, nome{};
    // False when nothing is held or either stat fails; otherwise true only when device and inode
    // match.
    return m_fd >= 0 && ::fstat(m_fd, &tenuto) == 0 && ::stat(QFile::encodeName(percorso).constData(), &nome) == 0 &&
           tenuto.st_dev == nome.st_dev && tenuto.st_ino == nome.st_ino;
}

} // namespace db
