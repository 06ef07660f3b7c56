#pragma once
// The register combo of the document windows.
class QComboBox;

namespace modArray {

// Appends one item per register (item data = register number); clears and selects nothing.
void CaricaRegistri(QComboBox *combo);

} // namespace modArray
