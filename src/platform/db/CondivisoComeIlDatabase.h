#pragma once
// A file the program makes beside the database (the lock file) is shared as the database is: its group, as far as this user may give it, and its read and write permissions, so
// that every user who may use the database (a group sharing a folder) may use the file too. It
// stays readable and writable by its owner.
#include <QString>

namespace db {

void condividiComeIlDatabase(int fd, const QString &percorsoDatabase);

} // namespace db
