#pragma once
// An amount of money in euro, exact to four decimals: a 64-bit count of ten-thousandths.
// Never a double for money; doubles only enter through explicit, rounded conversions.
// The money rules below compute on the integers exactly and round once where they say so; a
// result (or a step of it) beyond the range throws error 6, "Overflow.".
#include "platform/money/Percentuale.h"
#include "platform/money/Quantita.h"

#include <QMetaType>
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

class Valuta
{
public:
    static constexpr std::int64_t Scala = 10000; // ten-thousandths in one euro

    // Where a half goes: away from zero (the amount formatter, the price-list update), or to the
    // even neighbour (a computed number stored into an amount, as the currency columns did).
    enum class Arrotondamento { MetaViaDaZero, MetaAlPari };

    constexpr Valuta() = default;
    static constexpr Valuta daDecimillesimi(std::int64_t decimillesimi) { return Valuta(decimillesimi); }
    static constexpr Valuta daCentesimi(std::int64_t centesimi) { return Valuta(moltiplicato(centesimi, 100)); }
    static constexpr Valuta daEuro(std::int64_t euro) { return Valuta(moltiplicato(euro, Scala)); }
    // Rounds half away from zero to the nearest ten-thousandth; beyond the range error 6.
    static Valuta daDouble(double euro);

    constexpr std::int64_t decimillesimi() const { return m_valore; }
    double comeDouble() const { return double(m_valore) / Scala; }

    // To whole cents: by default half away from zero, as amounts are shown and totalled.
    Valuta arrotondataAlCentesimo(Arrotondamento modo = Arrotondamento::MetaViaDaZero) const;
    // The amount times a factor (a rate, a percentage / 100, a quantity), rounded half away
    // from zero to the ten-thousandth.
    Valuta per(double fattore) const;

    // p % of the amount, to the ten-thousandth.
    Valuta percentuale(Percentuale p, Arrotondamento modo = Arrotondamento::MetaViaDaZero) const;
    // Raised (p > 0) or lowered (p < 0) by p %: the amount plus p % of it, that part rounded half
    // away from zero to the ten-thousandth (a 1 % raise of 999.999,99 is 1.009.999,9899).
    Valuta variataDi(Percentuale p) const;

    // Less the discounts one after the other, amount x (1 - s1/100) x (1 - s2/100) x (1 - s3/100),
    // rounded once at the end, half away from zero, to the ten-thousandth.
    Valuta scontata(const ScontiInCascata &sconti) const;
    // The same cascade with each step held to the ten-thousandth, half to even, as the document
    // windows compute the discounted price.
    Valuta scontataPassoPasso(const ScontiInCascata &sconti) const;

    // Times a quantity, half away from zero to the ten-thousandth.
    Valuta perQuantita(Quantita quantita) const;
    // Less the discounts in cascade and times the quantity, rounded once, half away from zero, to
    // the cent: a line total as it is shown and stored.
    Valuta perQuantitaAlCentesimo(Quantita quantita, const ScontiInCascata &sconti = {}) const;
    // Divided by a quantity (an average cost, an instalment), half to even to the ten-thousandth,
    // as a computed quotient was stored into an amount. A quantity of 0 throws error 11.
    Valuta divisaPer(Quantita quantita) const;

    // Checked like every other operation: a sum beyond the range throws error 6 instead of wrapping.
    constexpr Valuta operator-() const { return Valuta(0) - *this; }
    constexpr Valuta operator+(Valuta o) const
    {
        std::int64_t somma = 0;
        if (__builtin_add_overflow(m_valore, o.m_valore, &somma))
            lanciaOverflow();
        return Valuta(somma);
    }
    constexpr Valuta operator-(Valuta o) const
    {
        std::int64_t differenza = 0;
        if (__builtin_sub_overflow(m_valore, o.m_valore, &differenza))
            lanciaOverflow();
        return Valuta(differenza);
    }
    constexpr Valuta &operator+=(Valuta o) { return *this = *this + o; }
    constexpr Valuta &operator-=(Valuta o) { return *this = *this - o; }
    constexpr Valuta operator*(std::int64_t n) const { return Valuta(moltiplicato(m_valore, n)); }
    constexpr auto operator<=>(const Valuta &) const = default;
    constexpr bool isZero() const { return m_valore == 0; }

    // Error 6, "Overflow.": an amount beyond the range of the type.
    [[noreturn]] static void lanciaOverflow();

private:
    constexpr explicit Valuta(std::int64_t v) : m_valore(v) {}
    static constexpr std::int64_t moltiplicato(std::int64_t a, std::int64_t b)
    {
        std::int64_t prodotto = 0;
        if (__builtin_mul_overflow(a, b, &prodotto))
            lanciaOverflow();
        return prodotto;
    }
    std::int64_t m_valore = 0;
};

Q_DECLARE_METATYPE(Valuta)
