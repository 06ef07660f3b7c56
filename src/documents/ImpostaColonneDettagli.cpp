#include "documents/ImpostaColonneDettagli.h"

#include "documents/data/ElencoDettagli.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

namespace modFunzioniComuni {

void ImpostaColonneDettagli(QHeaderView *intestazione)
{
    const auto &colonne = documenti::ElencoDettagli::colonne();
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

} // namespace modFunzioniComuni
