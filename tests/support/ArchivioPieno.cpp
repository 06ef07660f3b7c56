#include "ArchivioPieno.h"

#include "core/data/modMain.h"
#include "platform/db/DbError.h"

#include <sqlite3.h>

namespace testsupport {

void riempiArchivio(const QString &inserimento)
{
    auto &db = modMain::ConnessioneDB();
    // Pins the file at its current page count, so only free space inside the existing pages
    // remains.
    db.prepara(QStringLiteral("PRAGMA max_page_count = 1")).next(); // never below the pages in use: no growth
    for (int i = 0; i < 1000000; ++i) {
        try {
            // Codes are zero-padded to six digits, so they sort in insertion order: i = 42 gives
            // "PIENO-000042".
            db.esegui(inserimento, {QStringLiteral("PIENO-%1").arg(i, 6, 10, QLatin1Char('0'))});
        } catch (const db::DbError &errore) {
            // Only SQLITE_FULL ends the filling; any other error propagates.
            if (errore.numero() != SQLITE_FULL)
                throw;
            return;
        }
    }
    qFatal("the database never filled up");
}

} // namespace testsupport
