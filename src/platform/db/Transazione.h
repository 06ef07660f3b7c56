#pragma once
// A transaction on the connection that rolls back unless it is confirmed.
namespace db {

class Connection;

class Transazione
{
public:
    explicit Transazione(Connection &connessione);
    ~Transazione();
    Transazione(const Transazione &) = delete;
    Transazione &operator=(const Transazione &) = delete;

    void conferma();

private:
    Connection &m_connessione;
    bool m_aperta = true;
};

// A savepoint inside an open transaction: unless confirmed, what was written since is undone and
// the transaction goes on, so that a part that fails can be given up alone.
class PuntoDiRipristino
{
public:
    explicit PuntoDiRipristino(Connection &connessione);
    ~PuntoDiRipristino();
    PuntoDiRipristino(const PuntoDiRipristino &) = delete;
    PuntoDiRipristino &operator=(const PuntoDiRipristino &) = delete;

    void conferma();

private:
    Connection &m_connessione;
    bool m_aperto = true;
};

} // namespace db
