#pragma once
// The name a file is about to be written at, be it one the user chose (a backup, an export) or
// the program's own (the logo): the program writes there only a new file of its own, never
// through a link at that name (it would replace whatever the link leads to: another user's file,
// or the database itself), over something that is no regular file, or over the database it has
// open, under any of its names, or over the lock file it holds beside it.
#include <QString>

// Who chose the name: what the user is told to do differs.
enum class SceltaDelNome { Utente, Programma };

// Throws Errore, saying what is at the name, that nothing was written, and what to do.
void controllaNomeDaScrivere(const QString &percorso, SceltaDelNome scelta = SceltaDelNome::Utente);
