#pragma once
// The mark a work file carries from its creation (an extended attribute of the file): only a file
// that carries it may be taken for the program's own leftover and removed, never a file of the
// user's that merely has a work file's name. It names the computer and the process that made
// the file, for the file systems that keep no locks. A file that is opened as a database loses it.
#include <QString>
#include <optional>
#include <sys/types.h>

namespace db {

struct AutoreLavoro
{
    QString computer;
    qint64 processo = 0;
};

// Marks the file open on `fd` as this process's work file. False where the file system keeps no
// such attributes: the file then stays unmarked, and is never removed as a leftover.
bool segnaComeLavoro(int fd);

// Who made the file open on `fd`, when it carries the mark.
std::optional<AutoreLavoro> segnoDiLavoro(int fd);

// The file open on `fd` is no longer a work file (it has become, or is, a database).
void togliSegnoDiLavoro(int fd);

} // namespace db
