#pragma once
// The key filters of a line's quantity and unit price, for every window that enters lines: the
// signed-amount filter, plus the rules that look at what the field already holds.
class QLineEdit;

namespace modValidazioneCampi_Caratteri {

// The quantity takes at most two decimals after its one comma.
int FiltroQuantita(QLineEdit *campo, int codice);
// The price takes one comma.
int FiltroPrezzo(QLineEdit *campo, int codice);

} // namespace modValidazioneCampi_Caratteri
