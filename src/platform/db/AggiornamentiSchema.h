#pragma once
// The numbered upgrade steps of the database file: db/aggiornamenti/NNN-name.sql, compiled into
// the program. A file records the number of the last step it has in PRAGMA user_version, which
// commits or rolls back with the step itself; db/schema.sql has every step already and says so
// in the same way. The VersioneDB row is the program's own check and steps leave it alone.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace db {

class Connection;

struct Aggiornamento
{
    int numero = 0; // 1, 2, ...: the order they are applied in
    QString nome;   // the file's name, for messages
    QString sql;    // statements only: the transaction is the caller's
};

// The steps compiled into the program, in order.
QList<Aggiornamento> aggiornamentiDelProgramma();

// The text of db/schema.sql, compiled into the program.
QString schemaDelProgramma();

// The number of the last step the file has.
int livelloSchema(Connection &connessione);

// A file without step 1 was written while the program redefined NOCASE as its folding
// comparison, and its indexes on text keep that order: this gives `connessione` the same NOCASE
// for such a file, so that a full check reads those indexes as they were written. Files with
// step 1 do not use NOCASE and are left as they are.
void confrontaTestiComeIlFile(Connection &connessione);

// Applies in order each step the file does not have yet, each in a transaction of its own that
// also records it; returns how many were applied. A step that fails is rolled back whole and
// thrown as DbError naming it; the steps before it stay. A file with a step this program does
// not know is left as it is.
int applicaAggiornamenti(Connection &connessione, const QList<Aggiornamento> &passi = aggiornamentiDelProgramma());

// A new file from schema scripts, then brought to the last step, so that it is what an upgraded
// file becomes.
std::unique_ptr<Connection> creaDatabase(const QString &percorso, const QString &chiave, const QStringList &script);

} // namespace db
