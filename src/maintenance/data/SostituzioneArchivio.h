#pragma once
// Putting a new database file in place of the one the program has open, and opening it.
#include <QString>

namespace manutenzione {

class FileDiLavoro;

// Whether the database the program has open may be replaced, asked before an operation that
// replaces it does anything: its path still names it, its folder (the folder of the file a link
// leads to), where the replacement is made, can be written, and so can the file, as the program
// uses it (a file made read-only stays as it is, though renaming over it would succeed); and the
// file has no other name, which would stay with the old file (the refusal names those in its
// folder). Throws Errore.
void controllaSostituibile();

// `nuovo`, already checked, in a work folder in the folder of the database in use (of the file a
// link leads to), replaces it by a rename, so that the database path always holds one whole file,
// the old or the new, with the old one's permissions (less the set-ID and sticky bits); then the
// program's context is opened again on it. The new file is claimed for this copy of the program
// before it takes the name. The previous file stays held until the new one has opened; when it
// does not open, the previous one goes back under its name (a second name made from what is held,
// or where the file system has none a copy of it) and the program goes on with it; on its way
// back it is in the work folder under the name the clearing of a folder left behind keeps
// (CartellaDiLavoro::nomeDaConservare). With `copiaPrecedente` (a dated name beside the
// database), the previous file takes that name (or another dated one, if a file took it
// meanwhile) before the new one takes its own, so that it is never only in the work folder, and
// keeps it. Throws Errore:
// before the rename the database in use is untouched and open again; after it, when the new file
// does not open, the previous one is back.
void sostituisciArchivio(FileDiLavoro &nuovo, const QString &copiaPrecedente = {});

// The name of a dated copy of `percorso` beside it that no file has yet: dbqveuro_20050131_120000.mdb.
QString copiaDatata(const QString &percorso);

} // namespace manutenzione
