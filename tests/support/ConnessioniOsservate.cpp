/*
 * Reports to one test function each time an SQLite connection opens and closes. The constructor
 * registers connessioneAperta as an auto extension, which SQLite runs for every connection opened
 * afterwards. That hook adds a close trace to the connection, so its closing is reported too. The
 * function sits in one global shared by all instances, so instances should not overlap.
 */
#include "ConnessioniOsservate.h"

#include <sqlite3.h>

namespace testsupport {

namespace {

// The function is shared by every hook and trace. While it is empty, nothing is reported.
std::function<void(const QString &, ConnessioniOsservate::Momento)> funzioneOsservatrice;

QString fileDi(sqlite3 *connessione)
{
    const char *nome = sqlite3_db_filename(connessione, "main");
    // A null name becomes an empty QString.
    return nome ? QString::fromUtf8(nome) : QString();
}

int connessioneChiusa(unsigned, void *, void *connessione, void *)
{
    // A trace added while an instance lived can still fire after that instance is gone. The check
    // keeps it from calling a cleared function.
    if (funzioneOsservatrice)
        funzioneOsservatrice(fileDi(static_cast<sqlite3 *>(connessione)), ConnessioniOsservate::Momento::Chiusura);
    return 0;
}

int connessioneAperta(sqlite3 *connessione, const char **, const sqlite3_api_routines *)
{
    // SQLITE_TRACE_CLOSE hands the closing connection as the third argument, which is the one
    // fileDi reads.
    sqlite3_trace_v2(connessione, SQLITE_TRACE_CLOSE, connessioneChiusa, nullptr);
    if (funzioneOsservatrice)
        funzioneOsservatrice(fileDi(connessione), ConnessioniOsservate::Momento::Apertura);
    return SQLITE_OK;
}

} // namespace

ConnessioniOsservate::ConnessioniOsservate(std::function<void(const QString &, Momento)> osserva)
{
    funzioneOsservatrice = std::move(osserva);
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(connessioneAperta));
}

ConnessioniOsservate::~ConnessioniOsservate()
{
    // Cancelling the extension stops hooks on later connections only. Close traces already added
    // stay in place but find the function cleared.
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(connessioneAperta));
    funzioneOsservatrice = {};
}

} // namespace testsupport
