#pragma once
// Plays an assistive tool (a screen reader): its call reaches the program as the accessibility
// bridge delivers it, an event posted to the bridge's object and carried out when the event loop
// comes to it, then acts on the control at once, whatever window is modal.
#include <functional>

class QAbstractButton;
class QAction;

namespace testsupport {

// `chiamata` carried out as the bridge carries out a tool's call; returns once it has run. Under
// InputInFila, carried out at once, as a call the bridge already had.
void chiamataAssistiva(const std::function<void()> &chiamata);

// The tool's "press" of a button, as the bridge delivers it, waited for until the button is up again.
void premutoDallAssistente(QAbstractButton *pulsante);
// The tool's "toggle" of a check box or a radio button, carried out by the control's accessible
// interface, as the bridge carries it out.
void cambiatoDallAssistente(QAbstractButton *pulsante);
// The tool's "press" of a menu's entry.
void sceltoDallAssistente(QAction *voce);

} // namespace testsupport
