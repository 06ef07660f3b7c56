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

} // namespace db
