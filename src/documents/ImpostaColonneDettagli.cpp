/*
 * Sets the line list's column widths from the twip widths in ElencoDettagli::colonne(), turned
 * into pixels, with LarghezzaPredefinitaDettagli wherever a width is zero or less. The tree and
 * table overloads pass their header to the header overload, and AdattaColonneDettagli gives the
 * list the same widths as minimums.
 */
#include "documents/ImpostaColonneDettagli.h"

#include "documents/data/ElencoDettagli.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VistaElenco.h"

#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

namespace modFunzioniComuni {

void ImpostaColonneDettagli(QHeaderView *intestazione)
{
    const auto &colonne = documenti::ElencoDettagli::colonne();
    // The loop stops at the shorter of the two, so header sections beyond the list's columns keep
    // their width.
    for (int i = 0; i < int(colonne.size()) && i < intestazione->count(); ++i) {
        const int twip = colonne[std::size_t(i)].larghezzaTwip;
        intestazione->resizeSection(i, ui::twipInPixelX(twip > 0 ? twip : LarghezzaPredefinitaDettagli));
    }
}

void ImpostaColonneDettagli(QTreeView *lvw)
{
    ImpostaColonneDettagli(lvw->header());
}

void ImpostaColonneDettagli(QTableView *lvw)
{
    ImpostaColonneDettagli(lvw->horizontalHeader());
}

void AdattaColonneDettagli(ui::VistaElenco *lvw, std::span<const documenti::ColonnaDettagli> colonne, int descrizione)
{
    lvw->adattaColonne(
        [colonne](int c) {
            // A column past the span gets 0 pixels as its minimum.
            if (c >= int(colonne.size()))
                return 0;
            const int twip = colonne[std::size_t(c)].larghezzaTwip;
            return ui::twipInPixelX(twip > 0 ? twip : LarghezzaPredefinitaDettagli);
        },
        [descrizione] { return descrizione; });
}

} // namespace modFunzioniComuni
