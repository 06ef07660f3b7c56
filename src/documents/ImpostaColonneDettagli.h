#pragma once
// The line list's view: the ten columns' widths in twips and their alignment (the model gives the
// headers' texts and keys).
#include <span>

class QHeaderView;
class QTableView;
class QTreeView;

namespace documenti {
struct ColonnaDettagli;
}
namespace ui {
class VistaElenco;
}

namespace modFunzioniComuni {

// A column without a width of its own gets the list's default, one inch.
inline constexpr int LarghezzaPredefinitaDettagli = 1440;

void ImpostaColonneDettagli(QHeaderView *intestazione);
void ImpostaColonneDettagli(QTreeView *lvw);
void ImpostaColonneDettagli(QTableView *lvw);

// A line list's columns fitted to their texts in sight, each at least its width in twips (one inch
// without one); the description, column `descrizione`, takes the room the list has left.
void AdattaColonneDettagli(ui::VistaElenco *lvw, std::span<const documenti::ColonnaDettagli> colonne, int descrizione);

} // namespace modFunzioniComuni
