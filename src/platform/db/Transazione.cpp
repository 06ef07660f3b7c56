#include "platform/db/Transazione.h"

#include "platform/db/Connection.h"

namespace db {

Transazione::Transazione(Connection &connessione) : m_connessione(connessione)
{
    m_connessione.eseguiScript(QStringLiteral("BEGIN IMMEDIATE"));
}

Transazione::~Transazione()
{
    if (m_aperta && m_connessione.inTransazione()) {
        try {
            m_connessione.eseguiScript(QStringLiteral("ROLLBACK"));
        } catch (...) {
            // Nothing more can be done here; SQLite rolls back on its own when it cannot.
        }
    }
}

void Transazione::conferma()
{
    m_connessione.eseguiScript(QStringLiteral("COMMIT"));
    m_aperta = false;
}

} // namespace db
