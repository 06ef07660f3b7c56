#include "platform/ui/VistaElenco.h"

#include "platform/ui/ColonneAlContenuto.h"
#include "platform/ui/ColonneInVista.h"
#include "platform/ui/DelegatoElenco.h"
#include "platform/ui/DipintoElenco.h"
#include "platform/ui/GestoriProtetti.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QStyle>

#include <algorithm>

namespace ui {

void VistaElenco::reset()
{
    QTreeView::reset();
    if (!isVisible())
        return;
    executeDelayedItemsLayout();
    nascondiBarreSuperflue(*this);
}

// What the tree view would paint the same as a flat list: no branches, no alternating colours
// or spans, left to right, in a style that draws a plain row's background as nothing.
bool VistaElenco::dipingeDaSe() const
{
    return !rootIsDecorated() && !itemsExpandable() && uniformRowHeights() && !alternatingRowColors() &&
           !isRightToLeft() && !style()->inherits("QStyleSheetStyle") && model() &&
           !model()->hasChildren(model()->index(0, 0, rootIndex()));
}

bool VistaElenco::viewportEvent(QEvent *evento)
{
    m_dipinto.seguiPuntatore(evento, *this);
    return QTreeView::viewportEvent(evento);
}

void VistaElenco::paintEvent(QPaintEvent *evento)
{
    if (!dipingeDaSe()) {
        QTreeView::paintEvent(evento);
        return;
    }
    executeDelayedItemsLayout();
    QStyleOptionViewItem cella;
    initViewItemOption(&cella);
    m_dipinto.dipingi(*this, *header(), cella, altezzaRiga(), verticalOffset(),
                      evento->region().boundingRect(), allColumnsShowFocus());
}

void VistaElenco::adattaColonne(std::function<int(int)> propria, std::function<int()> elastica)
{
    delete m_colonne;
    m_colonne = new ColonneInVista(this, std::move(propria), std::move(elastica));
}

QSize VistaElenco::sizeHint() const
{
    QSize misura = QTreeView::sizeHint();
    if (!m_colonne)
        return misura;
    // The columns at the widths their texts need, without the room the window gives them now; with
    // room for a scroll bar too, which the elastic column takes when none comes.
    misura.setWidth(larghezzaColonne(this) - header()->length() + m_colonne->larghezzaNaturale());
    return misura;
}

// One cell option for all the cells measured: making it is dearer than measuring a cell.
void VistaElenco::allargaAlleCelle(std::vector<int> &larghezze, int prima, int dopoUltima) const
{
    const QAbstractItemModel *modello = model();
    QStyleOptionViewItem cella;
    initViewItemOption(&cella);
    for (int c = 0; c < int(larghezze.size()); ++c) {
        if (isColumnHidden(c))
            continue;
        int &larghezza = larghezze[std::size_t(c)];
        for (int r = prima; r < dopoUltima; ++r) {
            const QModelIndex indice = modello->index(r, c, rootIndex());
            const QAbstractItemDelegate *delegato = itemDelegateForIndex(indice);
            const auto *proprio = qobject_cast<const DelegatoElenco *>(delegato);
            larghezza = std::max(larghezza, proprio ? proprio->larghezza(cella, indice) : delegato->sizeHint(cella, indice).width());
        }
    }
}

int VistaElenco::altezzaRiga() const
{
    const QModelIndex prima = model()->index(0, 0, rootIndex());
    return prima.isValid() ? rowHeight(prima) : 0;
}

void VistaElenco::keyPressEvent(QKeyEvent *evento)
{
    if (!confermaConInvio(*evento, *this, [this](const QModelIndex &riga) { emit rigaConfermata(riga); }))
        QTreeView::keyPressEvent(evento);
}

VistaElenco *nuovaVistaElenco(const QString &nome, QAbstractItemModel *modello, QWidget *genitore)
{
    auto *elenco = new VistaElenco(genitore);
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

void collegaApertura(VistaElenco *elenco, const QObject *finestra, const std::function<void()> &apri,
                     const QString &routine)
{
    collega(elenco, &QTreeView::doubleClicked, finestra, [apri] { apri(); }, routine);
    collega(elenco, &VistaElenco::rigaConfermata, finestra, [apri] { apri(); }, routine);
}

} // namespace ui
