#pragma once
// A button pressed while a box keeps the keyboard, with nothing but the press reaching the program:
// its access key alone, sent to the window as an assistive tool or a test driver sends it (no Alt
// press of its own reaches the box first, as a keyboard's would), or the press action of the
// accessibility interface.
class QAbstractButton;
class QWidget;

namespace testsupport {

enum class Pressione { TastoDiAccesso, Accessibilita };

// Presses `pulsante` of `finestra` that way, waits until the button is up again (its click, when it
// clicks, done) and lets the messages queued meanwhile show. False when the button stays down.
[[nodiscard]] bool premiSenzaUscire(QWidget *finestra, QAbstractButton *pulsante, Pressione modo);

} // namespace testsupport
