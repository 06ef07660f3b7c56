#pragma once
// Putting a new database file in place of the one the program has open, and opening it.
#include <QString>

namespace manutenzione {

class FileDiLavoro;

// Whether the database the program has open may be replaced, asked before an operation that
// replaces it does anything: its path still names it, its folder (the folder of the file a link
// leads to), where the replacement is made, can be written, and so can the file, as the program
// uses it (a file made read-only stays as it is, though renaming over it would succeed); and the
// file has no other name, which would stay with the old file. Throws Errore.
void controllaSostituibile();

// `nuovo`, already checked and in the same folder as the database in use (the file a link leads
// to), replaces it by a rename, so that the database path always holds one whole file, the old or
// the new, with the old one's permissions; then the program's context is opened again on it. The
// new file is claimed for this copy of the program before it takes the name. The previous file
// keeps a second name (or, where the file system has none, a copy) until the new one has opened:
// `copiaPrecedente`, where it stays, or a dated name, removed then. Throws Errore: before the
// rename the database in use is untouched and open again; after it, when the new file does not
// open, the previous one is put back.
void sostituisciArchivio(FileDiLavoro &nuovo, const QString &copiaPrecedente = {});

// The name of the dated copy of `percorso` beside it: dbqveuro_20050131_120000.mdb.
QString copiaDatata(const QString &percorso);

} // namespace manutenzione
