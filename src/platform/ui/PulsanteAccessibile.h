#pragma once
// What an assistive tool sees of a button, a check box or an option button, and how it works one:
// the same name, role, state, place and actions as Qt gives it, but each of its actions is a click,
// at once, as the user's click is.
// - Its press clicks it in the same turn: Qt's press animates the button for a moment and clicks at
//   its end, when a message the tool's call brought, or another window, may be in front.
// - Its toggle of a mark clicks it: it runs what a click runs (the handlers connected to the click,
//   which Qt's own toggle, changing the mark alone, leaves out: the window would show a choice it
//   does not apply), and it is judged as every press is (held under a message, or while a box
//   refuses what it holds). So a mark that changes with no press is always the program's own doing.
class QAccessibleInterface;
class QObject;
class QString;

namespace ui {

// The accessibility factory for push buttons, check boxes and option buttons
// (QAccessible::installFactory).
QAccessibleInterface *pulsanteAccessibile(const QString &classe, QObject *oggetto);

} // namespace ui
