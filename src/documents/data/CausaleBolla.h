#pragma once
// The reason of a delivery note, chosen among five options and stored as one letter (Tipo) and a
// text (CausaleTrasporto). "Altro" takes the text typed beside it, in capitals.
#include <QString>
#include <optional>

namespace documenti {

class CausaleBolla
{
public:
    enum Opzione : int { Vendita = 0, Reso = 1, Campione = 2, Visione = 3, Altro = 4 };
    static constexpr int NumeroOpzioni = 5;
    static constexpr int LunghezzaMassimaAltro = 21;

    // The option's caption: "Vendita", "Reso", "Campione", "Visione", "Altro".
    static QString didascalia(Opzione opzione);

    // `testoAltro` counts only for Altro: put in capitals. The entry window's box takes at most
    // LunghezzaMassimaAltro characters; a longer text (one stored before) is kept whole.
    explicit CausaleBolla(Opzione opzione = Vendita, const QString &testoAltro = {});
    // The option of a stored letter ("V", "R", "C", "W", "A"), with an Altro text as stored; nothing
    // for another letter.
    static std::optional<CausaleBolla> daTipo(const QString &tipo, const QString &causaleTrasporto);

    Opzione opzione() const { return m_opzione; }
    QString tipo() const;             // the letter stored in Tipo
    QString causaleTrasporto() const; // "VENDITA", ..., or the Altro text
    // The letter followed by the text, as the window builds it: "VVENDITA", "Aaltro in capitals".
    QString testo() const { return tipo() + causaleTrasporto(); }

private:
    Opzione m_opzione;
    QString m_altro;
};

} // namespace documenti
