#include "documents/data/DigitazioneSuUnaParte.h"

namespace documenti {

namespace {

// The day and the month take two digits, the year four.
constexpr int CifreGiornoMese = 2;
constexpr int CifreAnno = 4;

} // namespace

std::optional<DigitazioneSuUnaParte> DigitazioneSuUnaParte::sopra(const QString &testo, int inizio, int lunghezza)
{
    if (lunghezza <= 0 || inizio < 0 || inizio + lunghezza > testo.size() || lunghezza == testo.size())
        return std::nullopt;
    // The parts are the runs of digits, in the order of the date.
    int parte = 0;
    for (int i = 0; i < testo.size();) {
        if (!testo.at(i).isDigit()) {
            ++i;
            continue;
        }
        int fine = i;
        while (fine < testo.size() && testo.at(fine).isDigit())
            ++fine;
        if (i == inizio && fine - i == lunghezza)
            return DigitazioneSuUnaParte(testo.left(inizio), testo.mid(inizio + lunghezza),
                                         parte < 2 ? CifreGiornoMese : CifreAnno);
        ++parte;
        i = fine;
    }
    return std::nullopt;
}

DigitazioneSuUnaParte::DigitazioneSuUnaParte(const QString &prima, const QString &dopo, int cifreParte)
    : m_prima(prima), m_dopo(dopo), m_cifreParte(cifreParte)
{
}

bool DigitazioneSuUnaParte::digita(QChar carattere)
{
    if (!carattere.isDigit() || m_digitato.size() >= m_cifreParte)
        return false;
    m_digitato += carattere;
    return true;
}

} // namespace documenti
