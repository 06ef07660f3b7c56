/*
 * Gives a list column its heading roles and alignment, and feeds the column widths and the elastic
 * column to the list view's own fitting.
 */
#include "conversion/ColonnaElenco.h"

#include "platform/ui/Twips.h"
#include "platform/ui/VistaElenco.h"

namespace conversione {

int ColonnaElenco::allineamento() const
{
    // Always vertically centred; aDestra picks right or left.
    return int((aDestra ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

QVariant ColonnaElenco::intestazioneCon(int ruolo) const
{
    switch (ruolo) {
    case Qt::DisplayRole: return QString::fromLatin1(intestazione);
    case Qt::UserRole: return QString::fromLatin1(chiave);
    case Qt::TextAlignmentRole: return allineamento();
    default: return {};
    }
}

void adattaColonne(ui::VistaElenco *elenco, std::span<const ColonnaElenco> colonne)
{
    // Width per column index: twips converted to pixels, and 0 for an index past the table.
    elenco->adattaColonne(
        [colonne](int c) { return c < int(colonne.size()) ? ui::twipInPixelX(colonne[std::size_t(c)].larghezza) : 0; },
        [colonne] {
            // The first column marked elastic takes the leftover room; -1 when none is marked.
            for (std::size_t c = 0; c < colonne.size(); ++c)
                if (colonne[c].elastica)
                    return int(c);
            return -1;
        });
}

} // namespace conversione
