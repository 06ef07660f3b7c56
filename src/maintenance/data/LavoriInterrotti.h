#pragma once
// What the operations on the database (backup, restore, compaction) leave beside it when they are
// cut short: the program killed, the computer switched off.
#include <QString>

namespace manutenzione {

// Removes from the database's folder (the folder of the file a link leads to) the work folders
// those operations left there, with whatever is in them, once their makers are gone (a running
// one's stay, and so does another user's), but for the previous database that is only there: that
// is kept beside it under a dated name. Nothing else in the folder is looked at.
void rimuoviLavoriInterrotti(const QString &percorsoDatabase);

// At start, once the database `percorsoDatabase` has opened: rimuoviLavoriInterrotti; the dated
// name beside it that a restore stopped between its two renames left to the database in use, which
// every change would write too, removed, and the restore said not to have completed; and what the
// clearing kept said.
void concludiLavoriInterrotti(const QString &percorsoDatabase);

} // namespace manutenzione
