/*
 * Money arithmetic on the 64-bit count of ten-thousandths: each operation widens to 128 bits,
 * multiplies with overflow checks, divides once through dividi with the chosen half rule, then
 * narrows back, throwing error 6 on any overflow. cascata folds the discounts into one factor over
 * one scale, so scontata and perQuantitaAlCentesimo round only once, while scontataPassoPasso
 * rounds after every discount.
 */
#include "platform/money/Valuta.h"

#include "platform/Errore.h"

#include <cmath>
#include <limits>

namespace {

// Wide enough for an amount times a quantity times three discount factors.
using Esteso = __int128;

// A whole 100 % in hundredths of a point: the divisor of every percentage and discount step.
constexpr Esteso CentoPerCento = 100 * Percentuale::Scala;

[[noreturn]] void overflow()
{
    Valuta::lanciaOverflow();
}

Esteso moltiplica(Esteso a, Esteso b)
{
    Esteso prodotto;
    // Checked even in 128 bits: amount times quantity alone can take 126 bits, and a discount
    // factor can push the product beyond.
    if (__builtin_mul_overflow(a, b, &prodotto))
        overflow();
    return prodotto;
}

// Back to a Valuta's 64 bits; outside them, error 6 rather than a truncated value.
std::int64_t restringi(Esteso valore)
{
    if (valore > std::numeric_limits<std::int64_t>::max() || valore < std::numeric_limits<std::int64_t>::min())
        overflow();
    return std::int64_t(valore);
}

// numeratore / denominatore (> 0) to a whole count, the half going as `modo` says.
std::int64_t dividi(Esteso numeratore, Esteso denominatore, Valuta::Arrotondamento modo)
{
    Esteso quoziente = numeratore / denominatore; // toward zero
    const Esteso resto = numeratore % denominatore;
    const Esteso doppioResto = 2 * (resto < 0 ? -resto : resto);
    // The doubled absolute remainder against the denominator decides past or exactly at half. For
    // 25 / 10, quotient 2 and doubled remainder 10 is a tie: MetaAlPari keeps the even 2, and
    // MetaViaDaZero gives 3. For -25 it gives -3.
    const bool versoFuori = doppioResto > denominatore
                            || (doppioResto == denominatore
                                && (modo == Valuta::Arrotondamento::MetaViaDaZero || quoziente % 2 != 0));
    if (versoFuori)
        quoziente += numeratore < 0 ? -1 : 1;
    return restringi(quoziente);
}

// The product of the discount factors (100 % - s) and its scale, leaving out the discounts of 0.
struct Cascata {
    Esteso fattore = 1;
    Esteso scala = 1;
};

Cascata cascata(const ScontiInCascata &sconti)
{
    Cascata c;
    for (const Percentuale s : sconti) {
        // Skipping zero discounts keeps the scale small: with none, fattore and scala stay 1 and
        // the amount passes unchanged. For 10 % and 5 %, fattore is 9000 x 9500 over a scala of
        // 10^8, which is 0,855.
        if (s.centesimi() == 0)
            continue;
        c.fattore = moltiplica(c.fattore, CentoPerCento - s.centesimi());
        c.scala *= CentoPerCento;
    }
    return c;
}

} // namespace

void Valuta::lanciaOverflow()
{
    throw Errore(Errore::Overflow, QStringLiteral("Overflow."));
}

Valuta Valuta::daDouble(double euro)
{
    // 2^63 is exact as a double; the range check also refuses NaN.
    const double decimillesimi = std::round(euro * Scala);
    if (!(decimillesimi >= -0x1p63 && decimillesimi < 0x1p63))
        overflow();
    return Valuta(static_cast<std::int64_t>(decimillesimi));
}

Valuta Valuta::arrotondataAlCentesimo(Arrotondamento modo) const
{
    // 12345 ten-thousandths gives 123 cents (a remainder of 45 is under half), stored back as
    // 12300.
    return Valuta(restringi(Esteso(dividi(m_valore, 100, modo)) * 100));
}

Valuta Valuta::per(double fattore) const
{
    // long double keeps products of realistic amounts exact enough for the rounding to the unit.
    const long double prodotto = std::round(static_cast<long double>(m_valore) * static_cast<long double>(fattore));
    if (!(prodotto >= -0x1p63L && prodotto < 0x1p63L))
        overflow();
    return Valuta(static_cast<std::int64_t>(prodotto));
}

Valuta Valuta::percentuale(Percentuale p, Arrotondamento modo) const
{
    // Taking 12,50 % (1250) of 1 euro (10000) gives 12.500.000 / 10000 = 1250, which is 0,125
    // euro.
    return Valuta(dividi(moltiplica(m_valore, p.centesimi()), CentoPerCento, modo));
}

Valuta Valuta::variataDi(Percentuale p) const
{
    return Valuta(restringi(Esteso(m_valore) + percentuale(p).m_valore));
}

Valuta Valuta::scontata(const ScontiInCascata &sconti) const
{
    const Cascata c = cascata(sconti);
    return Valuta(dividi(moltiplica(m_valore, c.fattore), c.scala, Arrotondamento::MetaViaDaZero));
}

Valuta Valuta::scontataPassoPasso(const ScontiInCascata &sconti) const
{
    std::int64_t prezzo = m_valore;
    for (const Percentuale s : sconti)
        prezzo = dividi(moltiplica(prezzo, CentoPerCento - s.centesimi()), CentoPerCento, Arrotondamento::MetaAlPari);
    return Valuta(prezzo);
}

Valuta Valuta::perQuantita(Quantita quantita) const
{
    // Buying 2,5 units (2500) at 1 euro (10000) gives 25.000.000 / 1000 = 25000.
    return Valuta(dividi(moltiplica(m_valore, quantita.millesimi()), Quantita::Scala, Arrotondamento::MetaViaDaZero));
}

Valuta Valuta::perQuantitaAlCentesimo(Quantita quantita, const ScontiInCascata &sconti) const
{
    const Cascata c = cascata(sconti);
    const Esteso prodotto = moltiplica(moltiplica(m_valore, quantita.millesimi()), c.fattore);
    // The divisor lands straight on cents: 0,6633 (6633) times 3 units (3000) is 19.899.000 /
    // 100.000 = 198,99, so 199 cents, stored as 19900.
    const std::int64_t centesimi = dividi(prodotto, Esteso(Quantita::Scala) * c.scala * 100, Arrotondamento::MetaViaDaZero);
    return Valuta(restringi(Esteso(centesimi) * 100));
}

Valuta Valuta::divisaPer(Quantita quantita) const
{
    if (quantita.millesimi() == 0)
        throw Errore(Errore::DivisionePerZero, QStringLiteral("Divisione per zero."));
    const Esteso numeratore = moltiplica(m_valore, Quantita::Scala);
    const Esteso divisore = quantita.millesimi();
    // A negative quantity flips both signs, because dividi needs a positive denominator; the
    // quotient keeps its sign.
    return Valuta(divisore < 0 ? dividi(-numeratore, -divisore, Arrotondamento::MetaAlPari)
                               : dividi(numeratore, divisore, Arrotondamento::MetaAlPari));
}
