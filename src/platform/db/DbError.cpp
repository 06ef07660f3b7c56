#include "platform/db/DbError.h"

#include <sqlite3.h>

namespace db {

DbError DbError::daSqlite(sqlite3 *handle, int codice)
{
    const int esteso = handle ? sqlite3_extended_errcode(handle) : codice;
    const QString messaggio = handle ? QString::fromUtf8(sqlite3_errmsg(handle))
                                     : QString::fromUtf8(sqlite3_errstr(codice));
    switch (esteso) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return DbError(ChiaveDuplicata, messaggio);
    case SQLITE_CONSTRAINT_CHECK:
        // The schema's only checks are the ones that refuse an empty required text.
        return DbError(CampoVuoto, messaggio);
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return DbError(RecordCorrelati, messaggio);
    default:
        return DbError(esteso, messaggio);
    }
}

} // namespace db
