/*
 * Builds fcntl record locks on a range counted from SEEK_SET, preferring locks of the open file
 * (F_OFD_*), and reports failure as the errno value.
 */
#include "platform/db/BloccoRecord.h"

#include <cerrno>
#include <fcntl.h>

namespace db {

namespace {

flock intervallo(short tipo, off_t inizio, off_t lunghezza)
{
    flock f{};
    f.l_type = tipo;
    f.l_whence = SEEK_SET;
    f.l_start = inizio;
    f.l_len = lunghezza;
    return f;
}

} // namespace

bool bloccoConteso(int err)
{
    return err == EAGAIN || err == EACCES;
}

bool bloccoNonSupportato(int err)
{
    return err == EINVAL || err == ENOLCK || err == EOPNOTSUPP;
}

int bloccaFileAperto(int fd, short tipo, off_t inizio, off_t lunghezza)
{
    flock f = intervallo(tipo, inizio, lunghezza);
    return ::fcntl(fd, F_OFD_SETLK, &f) == 0 ? 0 : errno;
}

int bloccaRecord(int fd, short tipo, off_t inizio, off_t lunghezza)
{
    const int err = bloccaFileAperto(fd, tipo, inizio, lunghezza);
    // Only a file system without such locks falls back to a process lock; contention and other
    // errors are returned as they are.
    if (!bloccoNonSupportato(err))
        return err;
    flock f = intervallo(tipo, inizio, lunghezza);
    return ::fcntl(fd, F_SETLK, &f) == 0 ? 0 : errno;
}

short bloccoDiAltri(int fd, short tipo, off_t inizio, off_t lunghezza)
{
    flock f = intervallo(tipo, inizio, lunghezza);
    if (::fcntl(fd, F_OFD_GETLK, &f) != 0) {
        // Rebuilt so the fallback call starts from the same request.
        f = intervallo(tipo, inizio, lunghezza);
        if (::fcntl(fd, F_GETLK, &f) != 0)
            return F_UNLCK;
    }
    return f.l_type;
}

} // namespace db
