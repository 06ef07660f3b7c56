#include "platform/db/RivendicazioneFile.h"

#include "platform/db/BloccoRecord.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace db {

RivendicazioneFile::~RivendicazioneFile()
{
    rilascia();
}

RivendicazioneFile::RivendicazioneFile(RivendicazioneFile &&altra) noexcept
    : m_fd(std::exchange(altra.m_fd, -1)), m_scrittura(altra.m_scrittura)
{
}

RivendicazioneFile &RivendicazioneFile::operator=(RivendicazioneFile &&altra) noexcept
{
    if (this != &altra) {
        rilascia();
        m_fd = std::exchange(altra.m_fd, -1);
        m_scrittura = altra.m_scrittura;
    }
    return *this;
}

void RivendicazioneFile::rilascia()
{
    if (m_fd >= 0)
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
    const int err = bloccaRecord(fd, scrittura ? F_WRLCK : F_RDLCK, ByteDellaRivendicazione, 1);
    if (err != 0) {
        ::close(fd);
        return bloccoConteso(err) ? EAGAIN : err;
    }
    RivendicazioneFile nuova;
    nuova.m_fd = fd;
    nuova.m_scrittura = scrittura;
    presa = std::move(nuova);
    return 0;
}

bool RivendicazioneFile::eIlFileA(const QString &percorso) const
{
    struct stat tenuto{}, nome{};
    return m_fd >= 0 && ::fstat(m_fd, &tenuto) == 0 && ::stat(QFile::encodeName(percorso).constData(), &nome) == 0 &&
           tenuto.st_dev == nome.st_dev && tenuto.st_ino == nome.st_ino;
}

} // namespace db
