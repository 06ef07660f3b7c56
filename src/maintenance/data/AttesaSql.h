#pragma once
// Lets the windows paint while one long statement runs on a connection: `inAttesa` is called
// every few thousand steps of the statement's work, until the instance goes.
#include <QElapsedTimer>
#include <functional>

namespace db {
class Connection;
}

namespace manutenzione {

class AttesaSql
{
public:
    AttesaSql(db::Connection &connessione, std::function<void()> inAttesa);
    ~AttesaSql();
    AttesaSql(const AttesaSql &) = delete;
    AttesaSql &operator=(const AttesaSql &) = delete;

    struct Stato
    {
        std::function<void()> inAttesa;
        QElapsedTimer orologio;
    };

private:
    db::Connection &m_connessione;
    Stato m_stato;
};

} // namespace manutenzione
