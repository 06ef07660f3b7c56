#pragma once
// Window helpers of the data-entry windows: centring in the main window, emptying a card.
class QWidget;
class QPlainTextEdit;

namespace modMain {

// Places the window in the middle of the main window's client area (the area of the child
// windows), its size unchanged; a window larger than the area gets a negative offset. SuSchermo:
// in the middle of the screen instead. A window not shown yet is placed when it is first shown,
// once it has its frame and, for a child window, its place in the main window.
void CentraForm(QWidget *frm, bool SuSchermo = false);

// Resets every control of the window in its own order: text boxes to "", lists to no selection,
// combo boxes to their first item, check boxes to unchecked, picture boxes (labels named "pic...")
// to no picture; other controls are left alone. A combo box without items stops the walk with the
// error box; the controls after it keep their values.
void AzzeraCampi(QWidget *frm);

// A multi-line box of at most `massimo` characters: whatever lengthens the text past it (typing,
// pasting, a text set by the program) is cut back to it. A text already longer when the limit is
// set stays whole; typing in it adds nothing until it is shorter than the limit.
void LimitaCaratteri(QPlainTextEdit *campo, int massimo);

} // namespace modMain
