/*
 * Keeps the work-file mark as an extended attribute of the open descriptor. The value is the host
 * name, a newline and the process id; segnaComeLavoro writes it and segnoDiLavoro splits it back
 * into those parts.
 */
#include "platform/db/SegnoDiLavoro.h"

#include <QByteArray>
#include <QList>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <sys/xattr.h>
#include <unistd.h>

namespace db {

namespace {

constexpr char NomeSegno[] = "user.quorvel.lavoro";

} // namespace

bool segnaComeLavoro(int fd)
{
    const QByteArray autore = QSysInfo::machineHostName().toUtf8() + '\n' + QByteArray::number(qint64(::getpid()));
    if (::fsetxattr(fd, NomeSegno, autore.constData(), size_t(autore.size()), 0) == 0)
        return true;
    qWarning("a work file cannot be marked as one: %s", std::strerror(errno));
    return false;
}

std::optional<AutoreLavoro> segnoDiLavoro(int fd)
{
    char testo[512];
    // A value longer than the buffer makes the read fail, which counts as no mark.
    const ssize_t letti = ::fgetxattr(fd, NomeSegno, testo, sizeof testo);
    if (letti < 0)
        return std::nullopt;
    const QList<QByteArray> righe = QByteArray(testo, int(letti)).split('\n');
    AutoreLavoro autore;
    autore.computer = QString::fromUtf8(righe.value(0));
    // A missing or non-numeric second line gives process 0.
    autore.processo = righe.value(1).toLongLong();
    return autore;
}

void togliSegnoDiLavoro(int fd)
{
    // A file with no mark, or on a file system without attributes, is not reported.
    if (::fremovexattr(fd, NomeSegno) != 0 && errno != ENODATA && errno != ENOTSUP)
        qWarning("a database keeps the mark of a work file: %s", std::strerror(errno));
}

} // namespace db
