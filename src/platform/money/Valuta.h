#pragma once
// An amount of money in euro, exact to four decimals: a 64-bit count of ten-thousandths.
// Never a double for money; doubles only enter through explicit, rounded conversions.
#include <QMetaType>
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

class Valuta
{
public:
    static constexpr std::int64_t Scala = 10000; // ten-thousandths in one euro

    constexpr Valuta() = default;
    static constexpr Valuta daDecimillesimi(std::int64_t decimillesimi) { return Valuta(decimillesimi); }
    static constexpr Valuta daCentesimi(std::int64_t centesimi) { return Valuta(centesimi * 100); }
    static constexpr Valuta daEuro(std::int64_t euro) { return Valuta(euro * Scala); }
    // Rounds half away from zero to the nearest ten-thousandth.
    static Valuta daDouble(double euro);

    constexpr std::int64_t decimillesimi() const { return m_valore; }
    double comeDouble() const { return double(m_valore) / Scala; }

    // Half away from zero to whole cents, as amounts are shown and totalled.
    Valuta arrotondataAlCentesimo() const;
    // The amount times a factor (a rate, a percentage / 100, a quantity), rounded half away
    // from zero to the ten-thousandth.
    Valuta per(double fattore) const;

    constexpr Valuta operator-() const { return Valuta(-m_valore); }
    constexpr Valuta operator+(Valuta o) const { return Valuta(m_valore + o.m_valore); }
    constexpr Valuta operator-(Valuta o) const { return Valuta(m_valore - o.m_valore); }
    constexpr Valuta &operator+=(Valuta o) { m_valore += o.m_valore; return *this; }
    constexpr Valuta &operator-=(Valuta o) { m_valore -= o.m_valore; return *this; }
    constexpr Valuta operator*(std::int64_t n) const { return Valuta(m_valore * n); }
    constexpr auto operator<=>(const Valuta &) const = default;
    constexpr bool isZero() const { return m_valore == 0; }

private:
    constexpr explicit Valuta(std::int64_t v) : m_valore(v) {}
    std::int64_t m_valore = 0;
};

Q_DECLARE_METATYPE(Valuta)
