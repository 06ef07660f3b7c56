#pragma once
// A column of the conversion windows' lists: heading, key, width in twips and alignment, and what
// the model gives for it.
#include <QVariant>

#include <span>

namespace ui {
class VistaElenco;
}

namespace conversione {

struct ColonnaElenco {
    const char *intestazione;
    const char *chiave;
    int larghezza; // twips, the least the column takes
    bool aDestra;
    bool elastica = false; // the names: it takes the room the list has left

    // Left or right, vertically centred.
    int allineamento() const;
    // The heading's text (Qt::DisplayRole), key (Qt::UserRole) and alignment.
    QVariant intestazioneCon(int ruolo) const;
};

// The list's columns fitted to their texts in sight, each at least its own width; the room left
// over goes to the elastic column.
void adattaColonne(ui::VistaElenco *elenco, std::span<const ColonnaElenco> colonne);

} // namespace conversione
