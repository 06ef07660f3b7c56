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

PuntoDiRipristino::PuntoDiRipristino(Connection &connessione) : m_connessione(connessione)
{
    m_connessione.eseguiScript(QStringLiteral("SAVEPOINT punto_di_ripristino"));
}

PuntoDiRipristino::~PuntoDiRipristino()
{
    // An error that ended the whole transaction has left no savepoint to go back to.
    if (m_aperto && m_connessione.inTransazione()) {
        try {
            m_connessione.eseguiScript(
                QStringLiteral("ROLLBACK TO punto_di_ripristino; RELEASE punto_di_ripristino"));
        } catch (...) {
            // The transaction's own rollback or commit then reports the state of the file.
        }
    }
}

void PuntoDiRipristino::conferma()
{
    m_connessione.eseguiScript(QStringLiteral("RELEASE punto_di_ripristino"));
    m_aperto = false;
}

} // namespace db
