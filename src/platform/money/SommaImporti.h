#pragma once
// A total of many amounts (a balance, the sums of a list or of its print): 128 bits of
// ten-thousandths, where one amount holds 64. Each amount an amount column holds can be added
// billions of billions of times before it would leave the range, so a total never stops with
// error 6 on amounts the program has accepted, however many of them a list holds.
#include "platform/money/Valuta.h"

#include <compare>

class SommaImporti
{
public:
    using Intero = __int128;

    constexpr SommaImporti() = default;
    // An amount is a total of one.
    constexpr SommaImporti(Valuta importo) : m_valore(importo.decimillesimi()) {}
    static constexpr SommaImporti daDecimillesimi(Intero decimillesimi)
    {
        SommaImporti somma;
        somma.m_valore = decimillesimi;
        return somma;
    }

    constexpr Intero decimillesimi() const { return m_valore; }

    constexpr SommaImporti operator+(SommaImporti altra) const { return daDecimillesimi(m_valore + altra.m_valore); }
    constexpr SommaImporti operator-(SommaImporti altra) const { return daDecimillesimi(m_valore - altra.m_valore); }
    constexpr SommaImporti operator-() const { return daDecimillesimi(-m_valore); }
    constexpr SommaImporti &operator+=(SommaImporti altra) { return *this = *this + altra; }
    constexpr SommaImporti &operator-=(SommaImporti altra) { return *this = *this - altra; }
    constexpr auto operator<=>(const SommaImporti &) const = default;

private:
    Intero m_valore = 0;
};
