#pragma once
// A number typed over one part of a date selected alone (the day, the month or the year, as a
// double-click selects it) changes that part alone, the rest of the date staying as it is shown.
// Anything else typed there (a separator) or more digits than the part takes (two, four for the year)
// make it a whole date being typed, which begins with the digits typed over the part: never a date
// made of the typed text and what the box showed.
#include <QString>

#include <optional>

namespace documenti {

class DigitazioneSuUnaParte
{
public:
    // The typing that begins with [inizio, inizio + lunghezza) of `testo` selected: nothing unless
    // that is one part, all its digits and only them, with more of the date around it.
    static std::optional<DigitazioneSuUnaParte> sopra(const QString &testo, int inizio, int lunghezza);

    // `carattere` typed over the part: false, and not taken, when it is no digit or one digit more
    // than the part takes; the whole date being typed then begins with digitato().
    bool digita(QChar carattere);
    // What the box shows, and where its caret is.
    QString testo() const { return m_prima + m_digitato + m_dopo; }
    int cursore() const { return int(m_prima.size() + m_digitato.size()); }
    const QString &digitato() const { return m_digitato; }

private:
    DigitazioneSuUnaParte(const QString &prima, const QString &dopo, int cifreParte);

    QString m_prima;    // the date before the part
    QString m_dopo;     // and after it
    int m_cifreParte;   // the digits the part takes
    QString m_digitato; // the digits typed over it
};

} // namespace documenti
