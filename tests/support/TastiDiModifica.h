#pragma once
// The keys that edit a box without typing a character, pressed as the user presses them. Each
// comes in three forms: as X11 sends it, with the control character it carries (Delete "\x7f",
// Backspace "\b", Ctrl+A "\x01"); with no text, as QTest sends the keys that are not letters; and
// Ctrl+letter with its letter, as QTest and some platforms send it. A box with a key filter must
// take them all as a box without one does.
#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>

class QLineEdit;
class QWidget;

namespace testsupport {

enum class FormaTasto { X11, SenzaTesto, ConLettera };

// Delete in the given form.
void premiCanc(QWidget *campo, FormaTasto forma = FormaTasto::X11, Qt::KeyboardModifiers modificatori = {});
// Ctrl+A in the given form.
void selezionaTutto(QWidget *campo, FormaTasto forma = FormaTasto::X11);

// Every editing sequence (Delete at the caret and over a selection, Ctrl+A then Delete,
// Ctrl+Delete, Shift+Delete, Backspace, undo and redo, Ctrl+X, Home, End and the arrows with Shift
// before a Delete), in every form, on `casella` holding `testo`: one line for each sequence after
// which the box's text, caret or selection differ from a box without filter given the same text and
// keys. Empty when the box edits as a free box does.
QStringList differenzeDaCasellaLibera(QLineEdit *casella, const QString &testo);

// Opens a box the window shows only on demand (a grid's cell editor) as the user opens it: true
// when it is on the screen then.
using AperturaCasella = std::function<bool(QLineEdit *)>;

// differenzeDaCasellaLibera on every box of `finestra` that has a key filter or takes a value (a
// date, an amount, a whole number), but those named in `aParte` (a box with a rule of its own for
// what it holds), each tried while it is usable (a box on a tab is enabled only with its tab in
// front: every tab of the window is brought in front in turn), holding "12,5AB" as its filter and
// its length keep it (digits in a digits box, capitals in a capitals box), a value box a value of
// its kind; each line led by the box's name. A hidden box is tried once `apri` has
// opened it. `provate` receives the names of the boxes tried, sorted.
QStringList differenzeNeiCampiFiltrati(QWidget *finestra, QStringList &provate, const QStringList &aParte = {},
                                       const AperturaCasella &apri = {});

} // namespace testsupport
