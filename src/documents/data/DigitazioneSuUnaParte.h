#pragma once
// A number typed over one part of a date selected alone (the day, the month or the year, as a
// double-click selects it) changes that part alone, the rest of the date staying as it is shown.
// Once what is typed holds anything but digits (a separator) or more digits than the part takes (two,
// four for the year), it is a whole date being typed: the text becomes all that was typed since the
// typing began, never a date made of the typed text and what the box showed.
#include <QString>

#include <optional>

namespace documenti {

class DigitazioneSuUnaParte
{
public:
    // The typing that begins with [inizio, inizio + lunghezza) of `testo` selected: nothing unless
    // that is one part, all its digits and only them, with more of the date around it.
    static std::optional<DigitazioneSuUnaParte> sopra(const QString &testo, int inizio, int lunghezza);

    // `carattere` typed.
    void digita(QChar carattere);
    // Still changing the part alone.
    bool suUnaParte() const { return m_cifreParte > 0; }
    // What the box shows now, and where its caret is.
    QString testo() const;
    int cursore() const;

private:
    DigitazioneSuUnaParte(const QString &prima, const QString &dopo, int cifreParte);

    QString m_prima;        // the date before the part
    QString m_dopo;         // and after it
    int m_cifreParte;       // the digits the part takes; 0 once a whole date is being typed
    QString m_digitato;     // everything typed since the typing began
};

} // namespace documenti
