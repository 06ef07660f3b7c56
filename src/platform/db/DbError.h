#pragma once
// A database error as the windows see it: a number and a description.
// Constraint violations carry the numbers the program's messages are keyed on;
// every other error keeps SQLite's extended result code and message.
#include "platform/Errore.h"

struct sqlite3;

namespace db {

enum NumeroErrore : int {
    ChiaveDuplicata = 3022,   // unique index or primary key
    CampoVuoto = 3315,        // empty text in a column that refuses it
    RecordCorrelati = 3200,   // refused by a foreign key
    NessunRecord = 3021,      // read past the last row / no current row
    FileInesistente = 3024,   // no database file at the path
};

class DbError : public Errore
{
public:
    using Errore::Errore;

    // Builds the error for the last failure on a connection, mapping constraint violations.
    static DbError daSqlite(sqlite3 *handle, int codice);
};

} // namespace db
