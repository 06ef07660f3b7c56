#pragma once
// Where the keyboard goes after a box refused what was typed in it, so that what the user types
// next mends it rather than landing on the button the refusal held back.
class QFocusEvent;
class QWidget;

namespace ui {

// The keyboard on `campo`, its text all selected, so that what is typed next replaces it.
void tastieraAlCampo(QWidget *campo);

// The box loses the keyboard to a button the user is clicking: the button's action, which a refusal
// of the box holds back.
bool clicSuUnPulsante(const QFocusEvent &evento);

} // namespace ui
