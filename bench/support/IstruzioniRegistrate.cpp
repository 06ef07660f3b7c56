/*
 * Records the SQL a piece of work runs: a SQLite auto-extension, registered on the first call,
 * puts a statement trace on each connection opened after it, and the trace appends each statement,
 * bound values expanded, to the list istruzioniDi points it at while the work runs.
 */
#include "support/IstruzioniRegistrate.h"

#include <sqlite3.h>

namespace misure {

namespace {

// Where the statements go while a recording runs; null otherwise.
QStringList *registrazione = nullptr;

int istruzioneIniziata(unsigned, void *, void *istruzione, void *testo)
{
    if (!registrazione || qstrncmp(static_cast<const char *>(testo), "--", 2) == 0) // a trigger's own
        return 0;
    char *conValori = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(istruzione));
    // Falls back to the statement's text when expansion gives null.
    registrazione->append(QString::fromUtf8(conValori ? conValori : static_cast<const char *>(testo)));
    sqlite3_free(conValori);
    return 0;
}

int connessioneAperta(sqlite3 *connessione, const char **, const sqlite3_api_routines *)
{
    sqlite3_trace_v2(connessione, SQLITE_TRACE_STMT, istruzioneIniziata, nullptr);
    return SQLITE_OK;
}

} // namespace

QStringList istruzioniDi(const std::function<void()> &lavoro)
{
    static const bool osservate = [] {
        return sqlite3_auto_extension(reinterpret_cast<void (*)()>(connessioneAperta)) == SQLITE_OK;
    }();
    Q_UNUSED(osservate)
    QStringList istruzioni;
    registrazione = &istruzioni;
    lavoro();
    registrazione = nullptr;
    return istruzioni;
}

} // namespace misure
