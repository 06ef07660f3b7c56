#include "maintenance/data/AttesaSql.h"

#include "platform/db/Connection.h"

#include <sqlite3.h>

namespace manutenzione {

namespace {
// SQLite looks in every so many virtual machine steps; the windows are let paint at most every
// IntervalloMs, so that the work is not slowed down by it.
constexpr int Passi = 1000;
constexpr qint64 IntervalloMs = 40;

int chiama(void *stato)
{
    auto *attesa = static_cast<AttesaSql::Stato *>(stato);
    if (!attesa->orologio.isValid() || attesa->orologio.elapsed() >= IntervalloMs) {
        attesa->inAttesa();
        attesa->orologio.start();
    }
    return 0; // never interrupts the statement
}
} // namespace

AttesaSql::AttesaSql(db::Connection &connessione, std::function<void()> inAttesa)
    : m_connessione(connessione), m_stato{std::move(inAttesa), {}}
{
    if (m_stato.inAttesa)
        sqlite3_progress_handler(m_connessione.handle(), Passi, chiama, &m_stato);
}

AttesaSql::~AttesaSql()
{
    if (m_stato.inAttesa)
        sqlite3_progress_handler(m_connessione.handle(), 0, nullptr, nullptr);
}

} // namespace manutenzione
