#pragma once
// Where the user puts the caret or the selection in a box that holds a value (a date, an amount, a
// whole number), before typing over it: with the mouse or with the keys, through the window, as
// GestiUtente does. The value's parts are its runs of digits: a date's day, month and year, an
// amount's whole units and decimals, a whole number's digits.
#include <QPoint>
#include <QString>

class QLineEdit;
class QWidget;

namespace testsupport {

enum class Gesto {
    Clic,               // one click between the first part's digits (after it, when it has one)
    DoppioClic,         // a double-click on the first part
    TriploClic,         // three clicks on the first part
    CtrlA,              // Ctrl+A
    Trascinamento,      // a drag from inside the first part to inside the next: over a separator
    ParteConITasti,     // Home, then Shift+Right over the first part exactly
    UltimaConITasti,    // End, then Shift+Left over the last part exactly
    Fine,               // End: the caret after the text
    IndietroInMezzo,    // the caret after the last digit of the first part, before a separator, Backspace
    Calendario,         // Alt+Down: the calendar opened where the box has one
    CalendarioScelta,   // Alt+Down, Right, Return: the next day picked where the box has a calendar
    Rotella,            // three notches of the wheel over the box
    FrecciaSu,          // the caret in the first part, Up twice
    DopoUnRifiuto,      // a value the box refuses typed and read first; then a double-click on the first part
    DopoEsc,            // a digit typed over the whole value, Esc; then typed
    PartiConITasti,     // each part selected in turn with Home, End and Shift+arrows, and typed over
    PartiColMouse,      // each part selected in turn with the mouse (a double-click on a date's, a
                        // drag over an amount's), and typed over
};

// How a table's row names it: "a triple-click".
const char *nomeGesto(Gesto gesto);

// The point of `testo` (a box's line of text) where a click puts the caret before the character at
// `posizione`.
QPoint puntoDelConfine(QLineEdit *testo, int posizione);

// The first `gesto` made on `testo`, through its window: everything before the typing (the two that
// select parts in turn are made part by part with the text: selezionaParte).
void fai(Gesto gesto, QLineEdit *testo);

// Part `parte` of what `testo` shows selected alone, with the keys or with the mouse.
void selezionaParte(QLineEdit *testo, int parte, bool conIlMouse);

// The runs of digits of the text: [start, length) of each.
struct Parte {
    int inizio;
    int lunghezza;
};
QList<Parte> partiDi(const QString &testo);

} // namespace testsupport
