/*
 * Keeps the Quanti longest (row, length) pairs in a fixed array. considera skips texts no longer
 * than the shortest kept, tieni stores a pair and finds the new shortest slot, and righe sorts a
 * copy for output.
 */
#include "platform/TestiPiuLunghi.h"

#include <algorithm>

void TestiPiuLunghi::tieni(qsizetype riga, qsizetype lunghezza)
{
    // Until the array is full, a pair is appended; after that, it replaces the slot m_piuCorta
    // marks.
    if (m_quanti < Quanti)
        m_righe[std::size_t(m_quanti++)] = {riga, lunghezza};
    else
        m_righe[std::size_t(m_piuCorta)] = {riga, lunghezza};
    if (m_quanti < Quanti)
        return;
    // The shortest kept, the last of equals so that the first of them stays.
    m_piuCorta = 0;
    // Example: rows 3 and 9 are kept, both of length 5. Row 9 is marked, so a longer text evicts
    // row 9 and row 3 stays.
    for (int i = 1; i < Quanti; ++i)
        if (m_righe[std::size_t(i)].lunghezza < m_righe[std::size_t(m_piuCorta)].lunghezza ||
            (m_righe[std::size_t(i)].lunghezza == m_righe[std::size_t(m_piuCorta)].lunghezza &&
             m_righe[std::size_t(i)].riga > m_righe[std::size_t(m_piuCorta)].riga))
            m_piuCorta = i;
}

std::vector<qsizetype> TestiPiuLunghi::righe() const
{
    std::array<Riga, Quanti> tenute = m_righe;
    const auto fine = tenute.begin() + m_quanti;
    // Equal lengths are ordered by row, earlier rows first.
    std::stable_sort(tenute.begin(), fine, [](const Riga &a, const Riga &b) {
        return a.lunghezza != b.lunghezza ? a.lunghezza > b.lunghezza : a.riga < b.riga;
    });
    std::vector<qsizetype> righe;
    for (auto r = tenute.begin(); r != fine; ++r)
        righe.push_back(r->riga);
    return righe;
}
