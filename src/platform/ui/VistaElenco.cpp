#include "platform/ui/VistaElenco.h"

#include "platform/ui/ColonneAlContenuto.h"
#include "platform/ui/ColonneInVista.h"
#include "platform/ui/DelegatoElenco.h"
#include "platform/ui/GestoriProtetti.h"

#include <QHeaderView>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace ui {

void VistaElenco::reset()
{
    QTreeView::reset();
    if (!isVisible())
        return;
    // A scroll bar the new rows no longer need is hidden before anything is painted: setting a
    // policy lays the scroll bars out at once. One they need comes as the view shows it, after.
    executeDelayedItemsLayout();
    const auto superflua = [this](const QScrollBar *barra, Qt::ScrollBarPolicy regola) {
        return regola == Qt::ScrollBarAsNeeded && barra->maximum() <= barra->minimum() && barra->isVisibleTo(this);
    };
    if (superflua(verticalScrollBar(), verticalScrollBarPolicy()))
        setVerticalScrollBarPolicy(verticalScrollBarPolicy());
    if (superflua(horizontalScrollBar(), horizontalScrollBarPolicy()))
        setHorizontalScrollBarPolicy(horizontalScrollBarPolicy());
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
    switch (evento->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        m_puntatore = static_cast<QHoverEvent *>(evento)->position().toPoint();
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        m_puntatore = QPoint(-1, -1);
        break;
    default:
        break;
    }
    return QTreeView::viewportEvent(evento);
}

void VistaElenco::paintEvent(QPaintEvent *evento)
{
    if (!dipingeDaSe()) {
        QTreeView::paintEvent(evento);
        return;
    }
    executeDelayedItemsLayout();
    const QAbstractItemModel *modello = model();
    const int righe = modello->rowCount(rootIndex());
    if (righe == 0 || header()->count() == 0)
        return;
    const int altezza = rowHeight(modello->index(0, 0, rootIndex()));
    if (altezza <= 0)
        return;
    const QRect area = evento->region().boundingRect();
    const int scostamento = verticalOffset();
    const int primo = std::max(0, (area.top() + scostamento) / altezza);
    const int ultimo = std::min(righe - 1, (area.bottom() + scostamento) / altezza);
    if (primo > ultimo)
        return;

    QPainter pittore(viewport());
    QStyleOptionViewItem cella;
    initViewItemOption(&cella);
    const int rigaSottoPuntatore =
        m_puntatore.x() >= 0 && viewport()->rect().contains(m_puntatore) ? indexAt(m_puntatore).row() : -1;
    const QStyle::State stato = cella.state;
    for (int riga = primo; riga <= ultimo; ++riga) {
        cella.state = stato;
        if (riga < righe - 1)
            cella.state |= QStyle::State_Sibling;
        if (riga == rigaSottoPuntatore && selectionBehavior() == SelectRows)
            cella.state |= QStyle::State_MouseOver;
        dipingiRiga(pittore, cella, modello->index(riga, 0, rootIndex()), riga * altezza - scostamento, altezza, area);
    }
}

// A row's cells left to right as the tree view paints them (state, colour group, place of each
// cell in the row), then the focus frame across the row.
void VistaElenco::dipingiRiga(QPainter &pittore, QStyleOptionViewItem &cella, const QModelIndex &indice, int alto,
                              int altezza, const QRect &area) const
{
    const QStyleOptionViewItem riga = cella;
    const QModelIndex attuale = currentIndex();
    const bool fuoco = (hasFocus() || viewport()->hasFocus()) && attuale.isValid();
    const bool abilitata = riga.state & QStyle::State_Enabled;
    const QHeaderView *intestazione = header();
    cella.showDecorationSelected = selectionBehavior() == SelectRows || riga.showDecorationSelected;
    bool rigaConFuoco = false;
    int primaVisibile = -1, ultimaVisibile = -1;
    for (int v = 0; v < intestazione->count(); ++v)
        if (!intestazione->isSectionHidden(intestazione->logicalIndex(v))) {
            if (primaVisibile < 0)
                primaVisibile = v;
            ultimaVisibile = v;
        }
    for (int v = primaVisibile; v >= 0 && v <= ultimaVisibile; ++v) {
        const int colonna = intestazione->logicalIndex(v);
        if (intestazione->isSectionHidden(colonna))
            continue;
        const QModelIndex indiceCella = indice.siblingAtColumn(colonna);
        if (!indiceCella.isValid())
            continue;
        if (fuoco && attuale == indiceCella && allColumnsShowFocus())
            rigaConFuoco = true;
        const int sinistra = columnViewportPosition(colonna);
        const int larghezza = intestazione->sectionSize(colonna);
        if (sinistra > area.right() || sinistra + larghezza <= area.left())
            continue;
        cella.state = riga.state;
        cella.viewItemPosition = primaVisibile == ultimaVisibile ? QStyleOptionViewItem::OnlyOne
                                 : v == primaVisibile            ? QStyleOptionViewItem::Beginning
                                 : v == ultimaVisibile           ? QStyleOptionViewItem::End
                                                                 : QStyleOptionViewItem::Middle;
        if (selectionModel() && selectionModel()->isSelected(indiceCella))
            cella.state |= QStyle::State_Selected;
        if (abilitata) {
            QPalette::ColorGroup gruppo = QPalette::Inactive;
            if (!(indiceCella.flags() & Qt::ItemIsEnabled)) {
                cella.state &= ~QStyle::State_Enabled;
                gruppo = QPalette::Disabled;
            } else if (cella.state & QStyle::State_Active) {
                gruppo = QPalette::Active;
            }
            if (cella.palette.currentColorGroup() != gruppo)
                cella.palette.setCurrentColorGroup(gruppo);
        }
        if (fuoco && attuale == indiceCella && !allColumnsShowFocus())
            cella.state |= QStyle::State_HasFocus;
        cella.rect = QRect(sinistra, alto, larghezza, altezza);
        // A plain row's background (the style's PE_PanelItemViewRow) is nothing without
        // alternating colours, whether selected or not: the delegate paints the selection.
        itemDelegateForIndex(indiceCella)->paint(&pittore, cella, indiceCella);
    }
    if (rigaConFuoco) {
        QStyleOptionFocusRect cornice;
        cornice.QStyleOption::operator=(riga);
        cornice.state |= QStyle::State_KeyboardFocusChange;
        const QPalette::ColorGroup gruppo = abilitata ? QPalette::Normal : QPalette::Disabled;
        cornice.backgroundColor = riga.palette.color(
            gruppo, selectionModel()->isSelected(indice) ? QPalette::Highlight : QPalette::Window);
        int x = 0;
        if (!riga.showDecorationSelected)
            x = intestazione->sectionPosition(0);
        cornice.rect = QRect(x - intestazione->offset(), alto, intestazione->length() - x, altezza);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &cornice, &pittore);
    }
    cella = riga;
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
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) &&
        (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        evento->accept();
        if (currentIndex().isValid())
            emit rigaConfermata(currentIndex());
        return;
    }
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
