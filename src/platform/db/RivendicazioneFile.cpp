#include "platform/db/RivendicazioneFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace db {

namespace {

// The files this process has claimed, by device and inode (one entry a claim).
std::vector<std::pair<dev_t, ino_t>> &fileRivendicati()
{
    static std::vector<std::pair<dev_t, ino_t>> rivendicati;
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
    auto &rivendicati = fileRivendicati();
    const auto questo = std::find(rivendicati.begin(), rivendicati.end(), std::make_pair(m_dispositivo, m_inode));
    if (questo != rivendicati.end())
        rivendicati.erase(questo);
    ::close(m_fd);
    m_fd = -1;
}

int RivendicazioneFile::prendi(const QString &percorso, bool scrittura, RivendicazioneFile &presa)
{
    const QByteArray nome = QFile::encodeName(percorso);
    int fd = scrittura ? ::open(nome.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY) : -1;
    if (fd < 0) {
        if (scrittura && errno != EACCES && errno != EPERM && errno != EROFS && errno != ETXTBSY)
            return errno;
        scrittura = false;
        fd = ::open(nome.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            return errno;
    }
    struct stat stato{};
    int err = ::fstat(fd, &stato) == 0 ? 0 : errno;
    if (err == 0)
        err = bloccaFileAperto(fd, scrittura ? F_WRLCK : F_RDLCK, ByteDellaRivendicazione, 1);
    // Where the file system has no locks of the open file, the file is held without a byte locked.
    if (err != 0 && !bloccoNonSupportato(err)) {
        ::close(fd);
        return bloccoConteso(err) ? EAGAIN : err;
    }
    RivendicazioneFile nuova;
    nuova.m_fd = fd;
    nuova.m_scrittura = scrittura;
    nuova.m_dispositivo = stato.st_dev;
    nuova.m_inode = stato.st_ino;
    fileRivendicati().emplace_back(stato.st_dev, stato.st_ino);
    presa = std::move(nuova);
    return 0;
}

bool RivendicazioneFile::rivendicatoQui(const QString &percorso)
{
    struct stat stato{};
    if (::stat(QFile::encodeName(percorso).constData(), &stato) != 0)
        return false;
    const auto &rivendicati = fileRivendicati();
    return std::find(rivendicati.begin(), rivendicati.end(), std::make_pair(stato.st_dev, stato.st_ino)) !=
           rivendicati.end();
}

bool RivendicazioneFile::eIlFileA(const QString &percorso) const
{
    struct stat tenuto{}, nome{};
    return m_fd >= 0 && ::fstat(m_fd, &tenuto) == 0 && ::stat(QFile::encodeName(percorso).constData(), &nome) == 0 &&
           tenuto.st_dev == nome.st_dev && tenuto.st_ino == nome.st_ino;
}

} // namespace db
