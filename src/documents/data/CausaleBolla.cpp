/*
 * Maps the five delivery-note reasons to a caption, a stored letter and a transport text through
 * one table indexed by the Opzione value. Altro alone carries its own text.
 */
#include "documents/data/CausaleBolla.h"

#include <array>

namespace documenti {

namespace {

struct DatiOpzione {
    const char *didascalia;
    QChar tipo;
    const char *causale;
};

// Row i must be option i: didascalia, tipo and causaleTrasporto index this table by m_opzione, and
// daTipo turns the index back into an Opzione.
constexpr std::array<DatiOpzione, CausaleBolla::NumeroOpzioni> Opzioni{{
    {"Vendita", QLatin1Char('V'), "VENDITA"},
    {"Reso", QLatin1Char('R'), "RESO"},
    {"Campione", QLatin1Char('C'), "CAMPIONE"},
    {"Visione", QLatin1Char('W'), "VISIONE"},
    {"Altro", QLatin1Char('A'), ""},
}};

} // namespace

QString CausaleBolla::didascalia(Opzione opzione)
{
    return QString::fromLatin1(Opzioni.at(opzione).didascalia);
}

CausaleBolla::CausaleBolla(Opzione opzione, const QString &testoAltro)
    : m_opzione(opzione), m_altro(opzione == Altro ? testoAltro.toUpper() : QString())
{
}

std::optional<CausaleBolla> CausaleBolla::daTipo(const QString &tipo, const QString &causaleTrasporto)
{
    for (int i = 0; i < NumeroOpzioni; ++i) {
        if (tipo == Opzioni[i].tipo) {
            CausaleBolla causale(static_cast<Opzione>(i));
            // Unlike the constructor, this path leaves the stored Altro text as it is and does not
            // put it in capitals.
            if (causale.m_opzione == Altro)
                causale.m_altro = causaleTrasporto; // as stored
            return causale;
        }
    }
    // A letter that matches no row, such as "X", gives no option.
    return std::nullopt;
}

QString CausaleBolla::tipo() const
{
    return Opzioni.at(m_opzione).tipo;
}

QString CausaleBolla::causaleTrasporto() const
{
    return m_opzione == Altro ? m_altro : QString::fromLatin1(Opzioni.at(m_opzione).causale);
}

} // namespace documenti
