#pragma once
// A child window with a fixed border and neither control box nor minimise/maximise buttons: its
// own buttons are the only way to close it.
class QWidget;

namespace ui {

// Applies to the frame the window gets in the main window (or to the window itself when it is
// shown on its own), at its size when it is first shown.
void applicaCorniceFissa(QWidget *finestra);

} // namespace ui
