#pragma once
// The whole row of the company's data as its window edits it.
#include <QString>
#include <array>

namespace modDatiAzienda {

inline constexpr int NumeroCampi = 9;

struct AnagraficaAzienda {
    // Name lines, address, town, province, postcode, telephone, fax, VAT number, in column order.
    std::array<QString, NumeroCampi> campi;
    QString TipoStampa;            // "D" company texts, "L" logo picture
    QString PercorsoImmagineLogo;
};

// The most characters each of the nine fields takes.
inline constexpr std::array<int, NumeroCampi> LimitiCampi{50, 50, 50, 30, 2, 5, 35, 35, 11};

// The first row; NULL reads as "". No row throws 3021.
AnagraficaAzienda CaricaAnagraficaAzienda();

// "L" only when the logo is chosen and a picture path is given, otherwise "D".
QString TipoStampaDaRegistrare(bool immagineLogo, const QString &percorso);

// Writes the first row and reloads the company texts of the printed documents. No row throws 3021.
void RegistraAnagraficaAzienda(const AnagraficaAzienda &dati);

} // namespace modDatiAzienda
