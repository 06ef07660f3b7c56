#pragma once
// A button pressed while a box keeps the keyboard, with nothing but the press reaching the program:
// its access key alone, sent to the window as an assistive tool or a test driver sends it (no Alt
// press of its own reaches the box first, as a keyboard's would), or the press action of the
// accessibility interface.
#include <QKeyCombination>

class QAbstractButton;
class QWidget;

namespace testsupport {

class DialoghiScriptati;

enum class Pressione { TastoDiAccesso, Accessibilita };

// Presses `pulsante` of `finestra` that way, waits until the button is up again (its click, when it
// clicks, done) and lets the messages queued meanwhile show. False when the button stays down.
[[nodiscard]] bool premiSenzaUscire(QWidget *finestra, QAbstractButton *pulsante, Pressione modo);

// A chord typed faster than the program handles keys (a quick typist, a keyboard macro): its
// modifier's own press reaches the box with the keyboard, which reads what it holds at a key that
// types nothing, and the whole chord follows at once, nothing handled between them.
void accordoRapido(QKeyCombination accordo);

// Alt pressed in the box with the keyboard, then `pulsante` of `finestra` pressed: by its access key
// at once (accordoRapido), or, once the box's message is open, by its access key or an assistive
// tool, inside the message's wait (the key queued behind the message, as it is when the window
// manager has not yet handed the keyboard to the message). Waits for the button to be up again and
// lets the messages queued meanwhile show; false when the button stays down.
enum class DopoAlt { TastoSubito, TastoNelMessaggio, AccessibilitaNelMessaggio };
[[nodiscard]] bool premiDopoAlt(QWidget *finestra, QAbstractButton *pulsante, DopoAlt modo, DialoghiScriptati &dialoghi);

} // namespace testsupport
