#pragma once
// Record locks of an open file, as the program's claims and marks take them: locks of the open file
// itself (not of the process), so that closing another descriptor of the same file cannot drop
// them, and released by the system when the process ends, however it ends.
#include <sys/types.h>

namespace db {

// Where the program's claims and marks lie: far past any byte a file's data reaches, so that they
// never meet the engine's own locks, nor a read or a write of the file where a file system
// enforces locks (a folder shared from a Windows server).
inline constexpr off_t OltreIDati = off_t(1) << 62;

// Locks `lunghezza` bytes of the file open on `fd` from `inizio` (0: to its end, however long)
// with `tipo` (F_RDLCK, F_WRLCK or F_UNLCK), without waiting: 0, or the errno of the failure
// (EAGAIN or EACCES while another holder's lock stands in the way; bloccoNonSupportato() where
// the file system has no locks of the open file). Never a lock of the process instead: any close
// of another descriptor of the file would drop it unseen, and the engine's locks with it.
int bloccaFileAperto(int fd, short tipo, off_t inizio, off_t lunghezza);

// The same for a file that only its holder opens in this process (the lock file): where the
// file system lacks locks of the open file, the process's own (those SQLite relies on).
int bloccaRecord(int fd, short tipo, off_t inizio, off_t lunghezza);

// The lock another holder keeps on those bytes that would stop a lock of `tipo`: F_UNLCK when
// none does, F_RDLCK or F_WRLCK; F_UNLCK too when the file system cannot tell.
short bloccoDiAltri(int fd, short tipo, off_t inizio, off_t lunghezza);

bool bloccoConteso(int err);
bool bloccoNonSupportato(int err);

} // namespace db
