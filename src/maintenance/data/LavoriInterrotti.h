#pragma once
// What the operations on the database (backup, restore, compaction) leave beside it when they are
// cut short: the program killed, the computer switched off.
#include <QString>

namespace manutenzione {

// Removes from the database's folder (the folder of the file a link leads to) the work files of
// those operations whose holder is gone (a running one's stay): never the database, another
// copy's database under a work file's name (its claim holds it), a dated copy kept by a restore,
// or a backup file.
void rimuoviLavoriInterrotti(const QString &percorsoDatabase);

} // namespace manutenzione
