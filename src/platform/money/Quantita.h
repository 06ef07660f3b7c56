#pragma once
// A quantity of goods exact to three decimals: a count of thousandths. The windows accept at most
// two decimals; the third leaves room without a double entering the amounts computed from it.
#include <cmath>
#include <cstdint>

class Quantita
{
public:
    static constexpr std::int64_t Scala = 1000; // thousandths in one unit

    constexpr Quantita() = default;
    static constexpr Quantita intera(std::int64_t unita) { return Quantita(unita * Scala); }
    static constexpr Quantita daMillesimi(std::int64_t millesimi) { return Quantita(millesimi); }
    // From a REAL column, rounded to the nearest thousandth (halves away from zero).
    static Quantita daReale(double reale) { return Quantita(std::llround(reale * Scala)); }

    constexpr std::int64_t millesimi() const { return m_valore; }
    // For the REAL columns the quantities are stored in.
    double comeDouble() const { return double(m_valore) / Scala; }
    constexpr bool operator==(const Quantita &) const = default;

private:
    constexpr explicit Quantita(std::int64_t v) : m_valore(v) {}
    std::int64_t m_valore = 0;
};
