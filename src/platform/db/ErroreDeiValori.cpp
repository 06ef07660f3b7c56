/*
 * Decides whether a refused write is the values' fault, telling a DbError from any other Errore by
 * its dynamic type before reading the number.
 */
#include "platform/db/ErroreDeiValori.h"

#include "platform/db/DbError.h"

namespace db {

namespace {
constexpr int Overflow = 6; // a number too large for its type
}

bool erroreDeiValori(const Errore &errore)
{
    // The type is checked first because a DbError's SQLite code can share its number with these.
    if (!dynamic_cast<const DbError *>(&errore))
        return errore.numero() == Errore::TipoNonCorrispondente || errore.numero() == Overflow;
    switch (errore.numero()) {
    case ChiaveDuplicata:
    case CampoVuoto:
    case RecordCorrelati:
        return true;
    default:
        return false;
    }
}

} // namespace db
