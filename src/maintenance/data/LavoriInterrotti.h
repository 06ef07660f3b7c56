#pragma once
// What the operations on the database (backup, restore, compaction) leave beside it when they are
// cut short: the program killed, the computer switched off.
#include <QString>

namespace manutenzione {

// Removes from the database's folder (the folder of the file a link leads to) the work folders
// those operations left there, with whatever is in them, once their makers are gone (a running
// one's stay, and so does another user's), but for those that hold work recorded as to be
// finished or said, which wait for recuperaLavoriInterrotti at their database's start; a
// compaction's whose end changes no name and says nothing goes (of any database in the folder).
// Nothing else in the folder is looked at.
void rimuoviLavoriInterrotti(const QString &percorsoDatabase);

// At start, before the database at `percorsoDatabase` is opened (or the folder beside it cleared):
// a restore, its rollback or a compaction stopped at any step is finished or undone from what it
// recorded in its work folder before each step, so that the file at the database's name is the
// database before the operation, or the restored one once the restore had taken effect; a file an
// earlier version left in a work folder is kept beside the database under a dated name. What
// happened is said, each thing once it is done, and its record goes once said: a start stopped in
// its turn, even with its message on the screen, leaves it to the next. What cannot be done is
// said too, naming where the previous database is, and left to the next start. The database is
// claimed meanwhile, as the program claims it: a copy starting on it at that moment is kept out;
// where another copy has it, its work is left alone. The leftovers that
// wait for nothing go as they are found (rimuoviLavoriInterrotti); the records of another
// database in the folder wait for its start. Only names the operations recorded are touched.
void recuperaLavoriInterrotti(const QString &percorsoDatabase);

} // namespace manutenzione
