#pragma once
// A child window opened from another to serve it (a picker) stays above it: clicking the window
// it serves, to read or type, must not bury the picker behind it.
class QWidget;

namespace ui {

// While both are open in the same window area, each time `servita` becomes active `sopra` is
// raised above it (without taking the focus). Ends by itself when either closes.
void tieniSopra(QWidget *sopra, QWidget *servita);

} // namespace ui
