#pragma once
// A database file as the program left it before some of its upgrade steps.
#include <QString>

namespace testsupport {

// Makes at `percorso` a file with the schema kept from before the upgrade steps (1 KiB pages),
// the starter rows and `righe`, then gives it the steps up to `livello` (0: none). The program
// then redefined NOCASE as its folding comparison and its indexes hold that order; with
// `nocaseDelProgramma` false they are written with SQLite's own NOCASE, as another tool would.
void creaFileVecchio(const QString &percorso, const QString &righe, int livello = 0, bool nocaseDelProgramma = true);

} // namespace testsupport
