#pragma once
// Whether a database file can take the place of the one in use: it opens with the program's key,
// SQLite's integrity check finds nothing wrong and it holds its version row.
#include <QString>

namespace manutenzione {

// Throws Errore saying what failed; the file is closed again either way.
void verificaArchivio(const QString &percorso);

} // namespace manutenzione
