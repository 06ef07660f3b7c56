#pragma once
// The compaction of the database in use.
#include <QString>

// Compacts the database with the busy cursor and tells the user how it went: "Compattazione dati
// completata!" once the compacted file is in place and open, otherwise the critical message, with
// the database as it was and open. Runs with no window but the main one open.
void CompattaArchivio();

namespace manutenzione {

// The work: an encrypted copy written afresh ("temp_db.mdb") in a work folder beside the
// database, the file a link leads to, checked, then put in the database's place and opened. A database that cannot be replaced (controllaSostituibile), or whose owner
// and group this user cannot give the copy, is refused before the copy is written. Throws Errore;
// the database is then as it was and open again.
void compattaArchivio();

} // namespace manutenzione
