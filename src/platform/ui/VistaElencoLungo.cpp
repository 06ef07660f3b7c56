#include "platform/ui/VistaElencoLungo.h"

#include "platform/ui/DelegatoElenco.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>

namespace ui {

VistaElencoLungo::VistaElencoLungo(QWidget *genitore) : QTableView(genitore)
{
    setItemDelegate(new DelegatoElenco(this)); // each text laid out once, not three or four times
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false); // Tab leaves the list, as from every other list
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel); // as the tree view scrolls sideways
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(false);
}

void VistaElencoLungo::reset()
{
    QTableView::reset();
    adattaAltezzaRighe();
    if (!isVisible())
        return;
    executeDelayedItemsLayout();
    nascondiBarreSuperflue(*this);
}

void VistaElencoLungo::rowsInserted(const QModelIndex &genitore, int primo, int ultimo)
{
    QTableView::rowsInserted(genitore, primo, ultimo);
    if (genitore == rootIndex() && primo == 0)
        adattaAltezzaRighe();
}

void VistaElencoLungo::changeEvent(QEvent *evento)
{
    QTableView::changeEvent(evento);
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange)
        adattaAltezzaRighe();
}

void VistaElencoLungo::adattaAltezzaRighe()
{
    if (!model() || model()->rowCount(rootIndex()) == 0)
        return;
    // Changing it goes through every row once: only when it changes (the first rows, a new font).
    const int altezza = sizeHintForRow(0);
    if (altezza > 0 && altezza != verticalHeader()->defaultSectionSize())
        verticalHeader()->setDefaultSectionSize(altezza);
}

QModelIndex VistaElencoLungo::moveCursor(CursorAction azione, Qt::KeyboardModifiers modificatori)
{
    switch (azione) {
    case MoveHome:
    case MoveEnd: {
        const int righe = model() ? model()->rowCount(rootIndex()) : 0;
        if (righe == 0)
            return {};
        const int colonna = currentIndex().isValid() ? currentIndex().column() : 0;
        return model()->index(azione == MoveHome ? 0 : righe - 1, colonna, rootIndex());
    }
    case MoveLeft:
    case MoveRight: {
        QScrollBar *barra = horizontalScrollBar();
        barra->setValue(barra->value() + (azione == MoveLeft ? -barra->singleStep() : barra->singleStep()));
        return currentIndex();
    }
    default:
        return QTableView::moveCursor(azione, modificatori);
    }
}

void VistaElencoLungo::keyPressEvent(QKeyEvent *evento)
{
    if (!confermaConInvio(*evento, *this, [this](const QModelIndex &riga) { emit rigaConfermata(riga); }))
        QTableView::keyPressEvent(evento);
}

bool VistaElencoLungo::viewportEvent(QEvent *evento)
{
    m_dipinto.seguiPuntatore(evento, *this);
    return QTableView::viewportEvent(evento);
}

// The rows are never hidden nor spanned and their heights never changed one by one: with no grid,
// no alternating colours, left to right, in a style that draws a plain row's background as
// nothing, the list paints as a flat tree does.
bool VistaElencoLungo::dipingeDaSe() const
{
    return !showGrid() && !alternatingRowColors() && !isRightToLeft() && !style()->inherits("QStyleSheetStyle") && model();
}

void VistaElencoLungo::paintEvent(QPaintEvent *evento)
{
    if (!dipingeDaSe()) {
        QTableView::paintEvent(evento);
        return;
    }
    executeDelayedItemsLayout();
    QStyleOptionViewItem cella;
    initViewItemOption(&cella);
    m_dipinto.dipingi(*this, *horizontalHeader(), cella, verticalHeader()->defaultSectionSize(), verticalOffset(),
                      evento->region().boundingRect(), true);
}

} // namespace ui
