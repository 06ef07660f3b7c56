#pragma once
// A database with no room left, as on a full disk: the file may not grow, and rows fill it until
// SQLite refuses one (SQLITE_FULL).
#include <QString>

namespace testsupport {

// Runs `inserimento`, an INSERT with one parameter, with the codes "PIENO-000000" upwards until
// there is no room for its row. A row of the same table with a higher code, no shorter, and with
// the same or later values in the table's other indexed columns then goes, in the table and in
// each index, where the last of them found no room.
void riempiArchivio(const QString &inserimento);

} // namespace testsupport
