#pragma once
// The rows of the few longest texts of a long list, kept as the rows go by: the texts worth
// measuring to find the widest one, where measuring the texts of every row of thousands would cost
// more than reading them. The length is the caller's (characters, or bytes of UTF-8): a text a few
// letters shorter can still be wider on screen, which is why several are kept, not one.
#include <QtGlobal>

#include <array>
#include <vector>

class TestiPiuLunghi
{
public:
    static constexpr int Quanti = 8;

    // Row `riga`, whose text is `lunghezza` long; of texts as long as one kept, the first stays.
    void considera(qsizetype riga, qsizetype lunghezza)
    {
        if (m_quanti == Quanti && lunghezza <= m_righe[std::size_t(m_piuCorta)].lunghezza)
            return;
        tieni(riga, lunghezza);
    }
    // The rows kept, longest first.
    std::vector<qsizetype> righe() const;
    void svuota() { m_quanti = 0; }

private:
    void tieni(qsizetype riga, qsizetype lunghezza);

    struct Riga {
        qsizetype riga = 0;
        qsizetype lunghezza = 0;
    };
    std::array<Riga, Quanti> m_righe{};
    int m_quanti = 0;
    int m_piuCorta = 0; // once full, the one a longer text takes the place of
};
