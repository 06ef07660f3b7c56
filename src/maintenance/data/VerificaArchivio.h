#pragma once
// Whether a database file can take the place of the one in use: it opens with the program's key,
// SQLite's integrity check finds nothing wrong, it holds its version row with a version the
// program knows, its last upgrade step is not newer than the program's own, its tables are
// tables and, with the upgrade steps it lacks applied to it, it has every table, column and index
// of the program's schema (SchemaDelProgramma).
#include <QString>

namespace manutenzione {

// Throws Errore saying what failed; the file is closed again either way. A file of an earlier
// upgrade step is left with the steps it lacked.
void verificaArchivio(const QString &percorso);

} // namespace manutenzione
