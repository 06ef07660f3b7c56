#pragma once
// The user's hands on a window: controls found by object name, typing into a box, pressing a
// button, clicking a row of a list.
#include <QLineEdit>
#include <QPushButton>
#include <QString>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;

namespace testsupport {

// The window's control of that name and class; a missing one ends the run with its name.
QWidget *trovaControllo(const QWidget *finestra, const QString &nome, const QMetaObject &classe);
template <class T = QWidget>
T *controllo(const QWidget *finestra, const QString &nome)
{
    return static_cast<T *>(trovaControllo(finestra, nome, T::staticMetaObject));
}
QLineEdit *casella(const QWidget *finestra, const QString &nome);

// The one way the tests type: each character of `testo` is a key press and release carrying that
// character, sent to `campo` where its cursor is, so key filters, handlers and length limits see
// every key as they do the user's. A letter beyond ASCII (à) comes as the key that gives it; "\n"
// is the Return key. Typing into a disabled control ends the run: the user could not, and its keys
// would only reach the window behind it.
void digita(QWidget *campo, const QString &testo);
// Replaces the text of a box (QLineEdit or QPlainTextEdit) by typing: all of it selected, Delete
// (as X11 sends it, carrying "\x7f"), then `testo`.
void scrivi(QWidget *campo, const QString &testo);
void scrivi(const QWidget *finestra, const QString &nome, const QString &testo);

// Ctrl+V with `testo` on the clipboard, as the user pastes into the box.
void incollaTesto(QWidget *campo, const QString &testo);
// The box's own menu opened with the right button, where the box has the focus, and its "Paste"
// chosen with `testo` on the clipboard. The text the box showed while its menu was open.
QString incollaDalMenu(QLineEdit *campo, const QString &testo);

// A mouse click on the button.
void premi(const QWidget *finestra, const QString &nome);
// A mouse click on the first cell of the row.
void clicSullaRiga(QAbstractItemView *vista, int riga);
// A mouse click on the round or square mark of an option or a check box (its caption may end short
// of the middle of the button).
void clicSulSegno(QAbstractButton *pulsante);
// The item chosen in the combo's open list, as the user does: the list opened by a click and the
// item clicked, or opened with F4 and reached with the arrows, then Enter.
void scegliNellElenco(QComboBox *combo, int voce, bool conIlMouse = true);

} // namespace testsupport
