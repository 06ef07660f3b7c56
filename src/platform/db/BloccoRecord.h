#pragma once
// Record locks of an open file, as the program's claims and marks take them: locks of the open file
// itself (not of the process), so that closing another descriptor of the same file cannot drop
// them, and released by the system when the process ends, however it ends. Where the file system
// lacks them, the process's own locks (those SQLite relies on).
#include <sys/types.h>

namespace db {

// Locks `lunghezza` bytes of the file open on `fd` from `inizio` (0: to its end, however long)
// with `tipo` (F_RDLCK, F_WRLCK or F_UNLCK), without waiting: 0, or the errno of the failure
// (EAGAIN or EACCES while another holder's lock stands in the way).
int bloccaRecord(int fd, short tipo, off_t inizio, off_t lunghezza);

// The lock another holder keeps on those bytes that would stop a lock of `tipo`: F_UNLCK when
// none does, F_RDLCK or F_WRLCK; F_UNLCK too when the file system cannot tell.
short bloccoDiAltri(int fd, short tipo, off_t inizio, off_t lunghezza);

bool bloccoConteso(int err);
bool bloccoNonSupportato(int err);

} // namespace db
