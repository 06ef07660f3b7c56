/*
 * Builds an old-format database file in order: a new connection with the earlier page size, the
 * pre-upgrade schema, the starter rows, the caller's rows, then the first `livello` upgrade steps.
 */
#include "FileVecchio.h"

#include "DatabaseDiProva.h"
#include "core/data/Impostazioni.h"
#include "platform/db/AggiornamentiSchema.h"
#include "platform/db/Confronto.h"
#include "platform/db/Connection.h"

#include <sqlite3.h>

namespace testsupport {

namespace {
// Adapts SQLite's collation callback to db::confrontaTesti, passing the byte lengths SQLite gives.
int nocasePiegato(void *, int la, const void *a, int lb, const void *b)
{
    return db::confrontaTesti(static_cast<const char *>(a), la, static_cast<const char *>(b), lb);
}
} // namespace

void creaFileVecchio(const QString &percorso, const QString &righe, int livello, bool nocaseDelProgramma)
{
    auto c = db::Connection::creaNuovo(percorso, impostazioni::chiaveDatabase(), db::Connection::DimensionePaginaPrecedente);
    if (nocaseDelProgramma)
        sqlite3_create_collation_v2(c->handle(), "NOCASE", SQLITE_UTF8, nullptr, nocasePiegato, nullptr);
    c->eseguiScript(leggiSorgente(QStringLiteral("tests/platform/schema-senza-aggiornamenti.sql")));
    c->eseguiScript(leggiSorgente(QStringLiteral("db/dati-iniziali.sql")));
    c->eseguiScript(righe);
    // mid(0, livello) keeps the first livello steps: 0 gives none.
    db::applicaAggiornamenti(*c, db::aggiornamentiDelProgramma().mid(0, livello));
}

} // namespace testsupport
