#pragma once
class QComboBox;

namespace modFunzioniComuni {

// Appends the price-list numbers "1" to "10" (it neither clears nor selects): a window's price list
// is the chosen item's position plus one.
void CaricaNumeriListini(QComboBox *cmb);

} // namespace modFunzioniComuni
