#pragma once
// The document registers, numbered 1 to N without gaps, as every register combo shows them.
#include <QStringList>

class QComboBox;

namespace modArray {

class Registri
{
public:
    int numero() const { return int(m_voci.size()); }
    // The text of register `registro` (1 to numero()): "(2) - Sezionale".
    const QString &operator[](int registro) const { return m_voci.at(registro - 1); }

private:
    friend void CaricaTabellaRegistri();
    QStringList m_voci;
};

extern Registri ArrayRegistri;

// Reloads ArrayRegistri from TabellaRegistri; a table without rows is an error.
void CaricaTabellaRegistri();

// Appends one item per register (item data = register number); clears and selects nothing.
void CaricaRegistri(QComboBox *combo);

} // namespace modArray
