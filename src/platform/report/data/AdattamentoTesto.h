#pragma once
// How a text lands in its box on paper: a text wider (or, wrapped, taller) than its box is set in a
// smaller size, down to a readable minimum; only what still does not fit at that size is cut, and
// the cut shows as "…". A figure (an amount, a quantity, a date, a number) is never cut: it goes on
// shrinking until it fits, since a figure missing a digit reads as another figure.
// Widths are the fonts' own design widths, the same the PDF writer lays the glyphs by, so the
// preview, the printer and the PDF agree on what fits.
#include "platform/report/data/LayoutReport.h"

#include <QSizeF>
#include <QStringList>

namespace report {

// The readable minimum a text shrinks to before it is cut (a layout's smaller size stays as it is).
inline constexpr double PuntiMinimi = 6.0;

struct TestoAdattato {
    QStringList righe;     // one for a single-line box; the wrapped lines that fit for aCapo
    double punti = 0;      // the size it is set in
    double passo = 0;      // from one line's top to the next, twips
    double larghezza = 0;  // the widest line, twips
    bool ridotto = false;  // set smaller than the layout's size
    bool tagliato = false; // something cut, its last line ending in "…"
};

// The text of control `c` fitted to a box of `box` twips.
TestoAdattato adattaTesto(const Controllo &c, const QString &testo, const QSizeF &box);

// Width in twips of `testo` set in `carattere` at `punti`, and the line step at that size.
double larghezzaTesto(const Carattere &carattere, double punti, const QString &testo);
double passoRiga(const Carattere &carattere, double punti);

// A text made only of digits and the signs that go with them (separators, sign, %, €, date and
// time separators): what must never lose a character.
bool eCifra(const QString &testo);

} // namespace report
