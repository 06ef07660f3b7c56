#pragma once
// The program's tables, columns and indexes as db/schema.sql creates them: what a file must hold
// to take the place of the database in use.
#include <QList>
#include <QString>
#include <QStringList>
#include <map>

namespace manutenzione {

// The program's tables and their columns, in the schema's order.
std::map<QString, QStringList> tabelleDelProgramma();

struct IndiceDelProgramma
{
    QString nome;
    QString tabella;
    bool univoco = false;
    QStringList colonne;
    QStringList confronti; // each column's collation, as its table declares it: QVNOCASE, BINARY
};

// Every index of the schema: the unique ones keep names and codes unique, the others are what
// the searches, the lists and the checks on deleting read by.
QList<IndiceDelProgramma> indiciDelProgramma();

} // namespace manutenzione
