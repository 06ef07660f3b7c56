#include "platform/ui/VistaElenco.h"

#include "platform/ui/DelegatoElenco.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QTreeView>

namespace ui {

QTreeView *nuovaVistaElenco(const QString &nome, QAbstractItemModel *modello, QWidget *genitore)
{
    auto *elenco = new QTreeView(genitore);
    elenco->setObjectName(nome);
    elenco->setModel(modello);
    elenco->setItemDelegate(new DelegatoElenco(elenco)); // each text laid out once, not three or four times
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

void larghezzaColonnaTwip(QTreeView *elenco, int colonna, int twip)
{
    elenco->header()->resizeSection(colonna, twipInPixelX(twip));
}

} // namespace ui
