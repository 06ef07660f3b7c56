#pragma once
// The line list's view: the ten columns' widths in twips and their alignment (the model gives the
// headers' texts and keys).
class QHeaderView;
class QTableView;
class QTreeView;

namespace modFunzioniComuni {

// A column without a width of its own gets the list's default, one inch.
inline constexpr int LarghezzaPredefinitaDettagli = 1440;

void ImpostaColonneDettagli(QHeaderView *intestazione);
void ImpostaColonneDettagli(QTreeView *lvw);
void ImpostaColonneDettagli(QTableView *lvw);

} // namespace modFunzioniComuni
