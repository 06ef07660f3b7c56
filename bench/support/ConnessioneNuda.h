#pragma once
// The database file read through the plain SQLCipher library, as its command-line shell reads it:
// a connection of its own, opened with the key and the page size (PRAGMA key, PRAGMA
// cipher_page_size), with none of the program's collations, functions or conversions. What a
// list is measured against when the program's own way of reading is part of what it costs.
#include "platform/db/Connection.h"

#include <QString>

struct sqlite3;

namespace misure {

class ConnessioneNuda
{
public:
    // Opens `percorso` read-only with the user's key, in pages of the new size or else of the old
    // one (as the program tries them), with a page cache of `cacheKiB` (the program's unless
    // told), and proves the key by reading the schema. Ends the process when the file does not open.
    explicit ConnessioneNuda(const QString &percorso, int cacheKiB = db::Connection::CachePagineKiB);
    ~ConnessioneNuda();
    ConnessioneNuda(const ConnessioneNuda &) = delete;
    ConnessioneNuda &operator=(const ConnessioneNuda &) = delete;

    // Steps through every row of `sql`, each column read as text, as the shell reads it to print
    // it; the rows. Ends the process when the statement fails.
    qint64 leggi(const QString &sql);

private:
    bool apri(const QByteArray &percorso, int dimensionePagina, int cacheKiB);

    sqlite3 *m_handle = nullptr;
};

} // namespace misure
