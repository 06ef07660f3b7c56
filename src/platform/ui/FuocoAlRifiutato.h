#pragma once
// Where the keyboard goes after a box refused what was typed in it, so that what the user types
// next mends it rather than landing on a button.
class QWidget;

namespace ui {

// The keyboard on `campo`, its text all selected, so that what is typed next replaces it.
void tastieraAlCampo(QWidget *campo);

// The keyboard of `campo`'s window has gone to a button: a click on it took it from the box.
bool tastieraSuUnPulsante(const QWidget *campo);

// Once a box's refusal has been told: when a click on a button had taken the keyboard from the
// box (its action held back by the refusal), the keyboard goes back to the box, its text selected.
// A box the user left for another box, or hidden meanwhile, is left as it is.
void riprendiDopoIlRifiuto(QWidget *campo);

} // namespace ui
