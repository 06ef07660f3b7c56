#pragma once
// Window helpers of the data-entry windows: centring in the main window, the first size, emptying a
// card, the length of a box and a stored text shown whole in it.
class QLineEdit;
class QPlainTextEdit;
class QString;
class QWidget;

namespace modMain {

// Places the window in the middle of the main window's client area (the area of the child
// windows), its size unchanged; a window larger than the area gets a negative offset. SuSchermo:
// in the middle of the screen instead. A window not shown yet is placed when it is first shown,
// once it has its frame and, for a child window, its place in the main window.
void CentraForm(QWidget *frm, bool SuSchermo = false);

// Gives a window not shown yet the size its layout asks for (at least the size it has been given),
// no larger than the main window's client area. Qt would cut a window's first size to two thirds of
// the screen, which can leave its lists narrower than their texts.
void DimensionaAlContenuto(QWidget *frm);

// Resets every control of the window in its own order: text boxes to "", lists to no selection,
// combo boxes to their first item, check boxes to unchecked, picture boxes (labels named "pic...")
// to no picture; other controls are left alone. A combo box without items stops the walk with the
// error box; the controls after it keep their values.
void AzzeraCampi(QWidget *frm);

// A multi-line box of at most `massimo` characters: whatever lengthens the text past it (typing,
// pasting, a text set by the program) is cut back to it. A text already longer when the limit is
// set stays whole; typing in it adds nothing until it is shorter than the limit.
void LimitaCaratteri(QPlainTextEdit *campo, int massimo);

// A stored text in a box that limits its length, shown whole so that it is saved back as it was:
// one longer than the box's own length (stored before the length held) raises the length to its
// own, and typing adds nothing past it; a shorter one gives the box its own length back.
void MostraIntero(QLineEdit *campo, const QString &testo);
void MostraIntero(QPlainTextEdit *campo, const QString &testo);

} // namespace modMain
