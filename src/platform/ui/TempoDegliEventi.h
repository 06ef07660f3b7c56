#pragma once
// The clock the window system stamps keys and clicks with (QInputEvent::timestamp): on X11 the X
// server's time, which it also stamps every key and click with as it takes them; elsewhere (the
// offscreen platform of the tests) the milliseconds since the application started, the clock Qt
// stamps its own input with there. A stamp is 32 bits that wrap, compared as the window system
// compares them.
#include <QtGlobal>

namespace ui {

// Now, by that clock. On X11 it asks the server (one round trip).
quint32 tempoDegliEventi();
// The clock is the window system's own (X11): what it stamps a key with is when the user typed it.
bool tempoDelSistema();
// `prima` comes before `dopo` on that clock.
inline bool precede(quint32 prima, quint32 dopo)
{
    return qint32(prima - dopo) < 0;
}

} // namespace ui
