#pragma once
// A button pressed while a box keeps the keyboard, with nothing but the press reaching the program:
// its access key alone, sent to the window as an assistive tool or a test driver sends it (no Alt
// press of its own reaches the box first, as a keyboard's would), or an assistive tool's press,
// delivered as the accessibility bridge delivers it. Or, as a keyboard does, Alt pressed in the box
// first, which reads what it holds at a key that types nothing, and the button pressed right after.
#include <QKeyCombination>

class QAbstractButton;
class QWidget;

namespace testsupport {

class DialoghiScriptati;

enum class Pressione {
    TastoDiAccesso,
    Accessibilita,
    // After Alt: the access key at once, nothing handled between them (a quick typist's chord, a
    // keyboard macro).
    AccordoRapido,
    // After Enter, once the box's message is open: the access key handled inside the message's wait,
    // where it goes to the window below as long as the window manager has not handed the message
    // the keyboard; or an assistive tool's press meanwhile.
    TastoNelMessaggio,
    AccessibilitaNelMessaggio,
};

// Presses `pulsante` of `finestra` that way, waits until the button is up again (its click, when it
// clicks, done) and lets the messages queued meanwhile show. False when the button stays down. The
// ways inside a message need the scripted dialogs that show it.
[[nodiscard]] bool premiSenzaUscire(QWidget *finestra, QAbstractButton *pulsante, Pressione modo,
                                    DialoghiScriptati *dialoghi = nullptr);

// A chord typed faster than the program handles keys: its modifier's own press reaches the box
// with the keyboard, and the whole chord follows at once, nothing handled between them.
void accordoRapido(QKeyCombination accordo);

} // namespace testsupport
