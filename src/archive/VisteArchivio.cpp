#include "archive/VisteArchivio.h"

#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QTreeView>

namespace archivio {

QTreeView *nuovoElenco(const QString &nome, QAbstractItemModel *modello, QWidget *genitore)
{
    auto *elenco = new QTreeView(genitore);
    elenco->setObjectName(nome);
    elenco->setModel(modello);
    elenco->setRootIsDecorated(false);
    elenco->setItemsExpandable(false);
    elenco->setUniformRowHeights(true);
    elenco->setAllColumnsShowFocus(true);
    elenco->setSelectionMode(QAbstractItemView::SingleSelection);
    elenco->setSelectionBehavior(QAbstractItemView::SelectRows);
    elenco->setEditTriggers(QAbstractItemView::NoEditTriggers);
    elenco->header()->setStretchLastSection(false);
    elenco->header()->setSectionsMovable(false);
    return elenco;
}

void larghezzeColonne(QTreeView *elenco, const QList<ColonnaArchivio> &colonne)
{
    for (int i = 0; i < colonne.size(); ++i)
        elenco->header()->resizeSection(i, ui::twipInPixelX(colonne.at(i).larghezza));
}

} // namespace archivio
