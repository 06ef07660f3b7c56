#pragma once
// Whether a key press types its text into a box, as a line edit inserts it, or is an editing key
// or a shortcut. Editing keys carry text too on some platforms (Delete brings "\x7f" on X11,
// Backspace "\b", Ctrl+A "\x01" or "a"): that text is never typed.
class QKeyEvent;

namespace ui {

bool tastoDigitato(const QKeyEvent &tasto);

} // namespace ui
