#include "platform/money/Valuta.h"

#include <cmath>

Valuta Valuta::daDouble(double euro)
{
    return Valuta(static_cast<std::int64_t>(std::llround(euro * Scala)));
}

Valuta Valuta::arrotondataAlCentesimo() const
{
    const std::int64_t resto = m_valore % 100;
    std::int64_t centesimi = m_valore / 100;
    if (resto >= 50)
        ++centesimi;
    else if (resto <= -50)
        --centesimi;
    return Valuta(centesimi * 100);
}

Valuta Valuta::per(double fattore) const
{
    // long double keeps products of realistic amounts exact enough for the rounding to the unit.
    const long double prodotto = static_cast<long double>(m_valore) * static_cast<long double>(fattore);
    return Valuta(static_cast<std::int64_t>(std::llroundl(prodotto)));
}
