#pragma once
// Where the user puts the caret or the selection in a box that holds a value (a date, an amount),
// before typing over it: with the mouse or with the keys, through the window, as GestiUtente does.
// The value's parts are its runs of digits: a date's day, month and year, an amount's whole units
// and decimals.
#include <QPoint>
#include <QString>

#include <functional>

class QLineEdit;

namespace testsupport {

enum class Gesto {
    ClicInMezzo,        // one click between the two digits of the second part (the month)
    ClicSullaPrima,     // one click between the first two digits of the first part (the day)
    DoppioClic,         // one double-click on the first part
    DueDoppiClic,       // a double-click on the first part, a pause, a second double-click there
    DoppioClicSullUltima, // one double-click on the last part (the year, the decimals)
    Frecce,             // Home, then Right until the caret is inside the second part
    SelezioneParziale,  // Home, then Shift+Right over the first part: it alone selected
    DopoUnRifiuto,      // a value the box refuses typed and read first, then a double-click on the first part
};

// How a table's row names it: "one click in the middle".
const char *nomeGesto(Gesto gesto);

// The point of `testo` (the box's own line of text: a date box's, an edit box's) where a click puts
// the caret before the character at `posizione`.
QPoint puntoDelConfine(QLineEdit *testo, int posizione);

// The gesture made on `testo`, which the keys reach through its window. DopoUnRifiuto runs
// `rifiuta` first (the value typed and read, its message answered), then double-clicks.
void fai(Gesto gesto, QLineEdit *testo, const std::function<void()> &rifiuta = {});

} // namespace testsupport
