#pragma once
// A column of the conversion windows' lists: heading, key, width in twips and alignment, and what
// the model gives for it.
#include <QVariant>

namespace conversione {

struct ColonnaElenco {
    const char *intestazione;
    const char *chiave;
    int larghezza; // twips
    bool aDestra;

    // Left or right, vertically centred.
    int allineamento() const;
    // The heading's text (Qt::DisplayRole), key (Qt::UserRole) and alignment.
    QVariant intestazioneCon(int ruolo) const;
};

} // namespace conversione
