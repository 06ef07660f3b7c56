/*
 * Pads or cuts text to a fixed width, on either side. Both functions cut a text longer than the
 * width to its first characters, and pad a shorter one with the first character of `Carattere`, or
 * a blank when it is empty.
 */
#include "core/data/AllineaTesto.h"

#include <algorithm>

namespace modMain {

namespace {

// An empty padding text pads with blanks; a negative width is no width.
QString riempimento(const QString &Testo, int Lunghezza, const QString &Carattere)
{
    // The width minus the text's size, floored at 0: "7" to width 3 gets two padding characters.
    const QChar carattere = Carattere.isEmpty() ? QChar(u' ') : Carattere.front();
    return QString(std::max(0, Lunghezza - int(Testo.size())), carattere);
}

} // namespace

QString AllineaSinistra(const QString &Testo, int Lunghezza, const QString &Carattere)
{
    // A negative width leaves an empty text. AllineaSinistra("abcd", 2, "") gives "ab".
    if (Testo.size() > Lunghezza)
        return Testo.left(std::max(0, Lunghezza));
    return Testo + riempimento(Testo, Lunghezza, Carattere);
}

QString AllineaDestra(const QString &Testo, int Lunghezza, const QString &Carattere)
{
    if (Testo.size() > Lunghezza)
        return Testo.left(std::max(0, Lunghezza));
    // AllineaDestra("7", 3, "0") gives "007".
    return riempimento(Testo, Lunghezza, Carattere) + Testo;
}

} // namespace modMain
