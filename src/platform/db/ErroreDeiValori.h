#pragma once
// Whose fault a refused write is, so that a window asks the user to check the entries only when
// that can mend it.
class Errore;

namespace db {

// True when the values written caused the error: a text that is not a number or a date, a number
// out of range, or a value the table refuses (a duplicate, an empty required text, a reference to
// a row that is not there). False for the file and the database's state: a full disk, a locked or
// read-only file, a damaged database, a row deleted in the meantime. A number alone cannot tell:
// a full disk is 13, as a type mismatch is.
bool erroreDeiValori(const Errore &errore);

} // namespace db
