#pragma once
// What the operations on the database (backup, restore, compaction) leave beside it when they are
// cut short: the program killed, the computer switched off.
#include <QString>

namespace manutenzione {

// Removes from the database's folder (the folder of the file a link leads to) the work folders
// those operations left there, with whatever is in them, once their makers are gone (a running
// one's stay, and so does another user's): nothing else in the folder is looked at.
void rimuoviLavoriInterrotti(const QString &percorsoDatabase);

} // namespace manutenzione
