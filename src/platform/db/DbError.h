#pragma once
// A database error as the windows see it: a number and a description.
// Constraint violations carry the numbers the program's messages are keyed on;
// every other error keeps SQLite's extended result code (a plain SQLITE_ERROR whose text is
// SQLite's own for another code takes that code). Every description is Italian: the conditions a
// user can meet (a duplicate, a missing text, related records, a locked, read-only or full file, a
// file that is not a database or has lost its tables) said as such, a trigger's refusal in its own
// words, anything else as an unexpected error; SQLite's own English text stays in sqlite() and in
// the log, for diagnosis.
#include "platform/Errore.h"

struct sqlite3;

namespace db {

enum NumeroErrore : int {
    ChiaveDuplicata = 3022,   // unique index or primary key
    CampoVuoto = 3315,        // empty text in a column that refuses it
    RecordCorrelati = 3200,   // refused by a foreign key
    NessunRecord = 3021,      // read past the last row / no current row
    FileInesistente = 3024,   // no database file at the path
    FileGiaAperto = 3045,     // the file is open in another copy of the program
};

class DbError : public Errore
{
public:
    using Errore::Errore;

    // Builds the error for the last failure on a connection, mapping constraint violations.
    static DbError daSqlite(sqlite3 *handle, int codice);
    // The error of SQLite's result `codice` as the layer describes it, for a condition the program
    // finds before asking SQLite (a file that cannot be written); `messaggio` as SQLite would say it.
    static DbError diCodice(int codice, const QString &messaggio = {});

    // SQLite's own message; empty for the errors the layer raises itself.
    const QString &sqlite() const { return m_sqlite; }

private:
    QString m_sqlite;
};

// The error of a path where no database file is.
DbError fileInesistente(const QString &percorso);

} // namespace db
