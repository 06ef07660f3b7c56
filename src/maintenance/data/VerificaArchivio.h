#pragma once
// Whether a database file can take the place of the one in use: it opens with the program's key,
// SQLite's integrity check finds nothing wrong, it holds its version row, neither that version nor
// its last upgrade step is newer than the program's own, and, with the upgrade steps it lacks
// applied to it, it has every table and column of the program's schema.
#include <QString>
#include <QStringList>
#include <map>

namespace manutenzione {

// Throws Errore saying what failed; the file is closed again either way.
void verificaArchivio(const QString &percorso);

// The program's tables and their columns, as its schema creates them.
std::map<QString, QStringList> tabelleDelProgramma();

} // namespace manutenzione
