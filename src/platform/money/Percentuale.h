#pragma once
// A percentage exact to two decimals: a count of hundredths of a point (1250 is 12,50 %).
// Rates, discounts and price-list changes are whole points today; the hundredths leave room
// for a percentage typed with decimals without going through a double.
#include <array>
#include <cstdint>

class Percentuale
{
public:
    static constexpr std::int64_t Scala = 100; // hundredths in one point

    constexpr Percentuale() = default;
    static constexpr Percentuale intera(std::int64_t punti) { return Percentuale(punti * Scala); }
    static constexpr Percentuale daCentesimi(std::int64_t centesimi) { return Percentuale(centesimi); }

    constexpr std::int64_t centesimi() const { return m_valore; }
    constexpr Percentuale operator-() const { return Percentuale(-m_valore); }
    constexpr bool operator==(const Percentuale &) const = default;

private:
    constexpr explicit Percentuale(std::int64_t v) : m_valore(v) {}
    std::int64_t m_valore = 0;
};

// A discount takes at most the whole price: the largest one, in whole points.
inline constexpr std::int64_t ScontoMassimo = 100;

// Up to three discounts applied one after the other; the ones not given are 0 %.
using ScontiInCascata = std::array<Percentuale, 3>;
