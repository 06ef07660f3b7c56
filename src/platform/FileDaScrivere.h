#pragma once
// The name a file is about to be written at, be it one the user chose (a backup, an export) or
// the program's own (the logo): the program writes there only a new file of its own, never
// through a link at that name (it would replace whatever the link leads to: another user's file,
// or the database itself), over something that is no regular file, or over the database it has
// open, under any of its names.
#include <QString>

// Throws Errore, saying what is at the name and that nothing was written.
void controllaNomeDaScrivere(const QString &percorso);
