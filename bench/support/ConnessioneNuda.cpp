/*
 * Reads the database through direct sqlite3 calls, with no layer of the program in between. The
 * constructor tries the current page size and then the previous one. Each try closes any earlier
 * handle first, so a failed first try leaves nothing open. Every failure goes to fallita, which
 * prints the library's message and ends the process with status 2.
 */
#include "support/ConnessioneNuda.h"

#include "core/data/Impostazioni.h"

#include <QFileInfo>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace misure {

namespace {

// A null handle means sqlite3_open_v2 could not even allocate a connection, so there is no error
// message to read from it.
[[noreturn]] void fallita(sqlite3 *handle, const QString &cosa)
{
    std::fprintf(stderr, "plain SQLCipher: %s: %s\n", qPrintable(cosa), handle ? sqlite3_errmsg(handle) : "out of memory");
    std::exit(2);
}

} // namespace

ConnessioneNuda::ConnessioneNuda(const QString &percorso, int cacheKiB)
{
    const QByteArray nome = QFileInfo(percorso).absoluteFilePath().toUtf8();
    // The previous page size is tried only when the current one fails; a failure of both reports
    // the second attempt's handle.
    if (!apri(nome, db::Connection::DimensionePagina, cacheKiB) &&
        !apri(nome, db::Connection::DimensionePaginaPrecedente, cacheKiB))
        fallita(m_handle, percorso);
}

ConnessioneNuda::~ConnessioneNuda()
{
    sqlite3_close_v2(m_handle);
}

bool ConnessioneNuda::apri(const QByteArray &percorso, int dimensionePagina, int cacheKiB)
{
    // Closing a null handle does nothing, so the first call is harmless, and a later call frees
    // the handle of a failed try.
    sqlite3_close_v2(m_handle);
    m_handle = nullptr;
    if (sqlite3_open_v2(percorso.constData(), &m_handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return false;
    const QByteArray chiave = impostazioni::chiaveDatabase().toUtf8();
    const QByteArray impostazione =
        QStringLiteral("PRAGMA cipher_page_size = %1; PRAGMA cache_size = -%2;").arg(dimensionePagina).arg(cacheKiB).toUtf8();
    // The schema read is what proves the key and page size, because sqlite3_key accepts any key
    // and a wrong one only shows on the first read.
    return sqlite3_key(m_handle, chiave.constData(), int(chiave.size())) == SQLITE_OK &&
           sqlite3_exec(m_handle, impostazione.constData(), nullptr, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_exec(m_handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
}

qint64 ConnessioneNuda::leggi(const QString &sql)
{
    const QByteArray testo = sql.toUtf8();
    sqlite3_stmt *istruzione = nullptr;
    if (sqlite3_prepare_v2(m_handle, testo.constData(), int(testo.size()), &istruzione, nullptr) != SQLITE_OK)
        fallita(m_handle, sql);
    const int colonne = sqlite3_column_count(istruzione);
    qint64 righe = 0, caratteri = 0;
    int esito;
    while ((esito = sqlite3_step(istruzione)) == SQLITE_ROW) {
        for (int c = 0; c < colonne; ++c) {
            // NULL columns give a null pointer and add nothing; the text is fetched before the
            // byte count, so the count is that of the text form.
            if (sqlite3_column_text(istruzione, c))
                caratteri += sqlite3_column_bytes(istruzione, c);
        }
        ++righe;
    }
    // Finalized before the result is checked, because fallita exits and does not return.
    sqlite3_finalize(istruzione);
    if (esito != SQLITE_DONE)
        fallita(m_handle, sql);
    if (caratteri < 0) // used, so the reads are not optimised away
        std::puts("");
    return righe;
}

} // namespace misure
