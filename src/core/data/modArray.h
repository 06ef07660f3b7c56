#pragma once
// The document registers, numbered 1 to N without gaps, as every register combo shows them.
#include <QStringList>

namespace db {
class Connection;
}

namespace modArray {

class Registri
{
public:
    // Every register of TabellaRegistri; a table without rows is an error.
    static Registri leggi(db::Connection &connessione);

    int numero() const { return int(m_voci.size()); }
    // The text of register `registro` (1 to numero()): "(2) - Sezionale".
    const QString &operator[](int registro) const { return m_voci.at(registro - 1); }

private:
    QStringList m_voci;
};

// The registers of the program context.
const Registri &ArrayRegistri();

// Reloads the context's registers from TabellaRegistri; a table without rows is an error.
void CaricaTabellaRegistri();

} // namespace modArray
