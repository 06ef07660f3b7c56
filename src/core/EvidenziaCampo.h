#pragma once
// The focused field is highlighted (light yellow, text selected) and turns white again when the
// focus leaves it. One program-wide hook does it for every field of every window.
#include <QColor>

class QWidget;

namespace modMain {

// &HC0FFFF and &HFFFFFF of the original colour notation.
inline const QColor ColoreCampoAttivo = QColor(255, 255, 192);
inline const QColor ColoreCampoNormale = QColor(255, 255, 255);

// InFocus: light yellow background and the whole text selected; otherwise a white background
// (the selection is left alone). A control without a text simply skips the selection.
void EvidenziaCampo(QWidget *ctl, bool InFocus);

// Text boxes, combo boxes, spin and date boxes and check boxes take part in the hook, the
// editors of grid cells do not. A widget
// (or one of its parents) with the property "evidenziaCampo" set to false is left out; any other
// widget can be brought in by setting it to true.
bool CampoDaEvidenziare(const QWidget *ctl);

// Installs the hook on the application (once; further calls do nothing).
void AttivaEvidenziaCampo();

} // namespace modMain
