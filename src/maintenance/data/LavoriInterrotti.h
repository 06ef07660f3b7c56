#pragma once
// What the operations on the database (backup, restore, compaction) leave beside it when they are
// cut short: the program killed, the computer switched off.
#include <QList>
#include <QString>

namespace manutenzione {

// Removes from the database's folder (the folder of the file a link leads to) the work folders
// those operations left there, with whatever is in them, once their makers are gone (a running
// one's stay, and so does another user's), but for the previous database that is only there: that
// is kept beside it under a dated name. Nothing else in the folder is looked at.
void rimuoviLavoriInterrotti(const QString &percorsoDatabase);

// A dated name beside the database in use (copiaDatata's) that names its file too: what a restore
// stopped between its two renames leaves, which every change would write and which keeps a
// restore or a compaction from replacing the database.
struct NomeDatatoRimasto
{
    QString nome;
    bool rimosso = false;
};
// Those names, removed through a work folder (only the name of the database's file goes, never
// another file that took it meanwhile). The program holds the database's claim: no restore of
// another copy's is under way on it.
QList<NomeDatatoRimasto> rimuoviNomiDatatiRimasti();

// At start, once the database `percorsoDatabase` has opened: rimuoviLavoriInterrotti, then
// rimuoviNomiDatatiRimasti, saying that the restore did not complete; and what the clearing kept
// said.
void concludiLavoriInterrotti(const QString &percorsoDatabase);

} // namespace manutenzione
