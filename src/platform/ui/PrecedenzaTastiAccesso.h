#pragma once
// The access keys (Alt+letter) of the active child window come before the main window's menus:
// in a window with a tab "&Corpo documento", Alt+C selects the tab instead of opening the menu
// "&Clienti / Fornitori". A key the child window does not use still opens the menu. When several
// controls of the window share the key, each press moves to the next of them (a tab is selected,
// a button or a labelled field gets the focus); a key held by one control alone works it (a button
// is pressed).
class QMdiArea;

namespace ui {

// For the child windows of `area`, as long as the area lives.
void precedenzaTastiAccesso(QMdiArea *area);

} // namespace ui
