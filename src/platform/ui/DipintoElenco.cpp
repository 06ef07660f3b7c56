/*
 * Paints a flat list view's visible rows itself, follows the pointer's row, and offers helpers for
 * spare scroll bars and the Enter key. seguiPuntatore must be fed the view's hover events so that
 * m_puntatore holds the pointer. dipingi reads it to mark the hovered row. From one uniform row
 * height and the scroll offset, dipingi finds the rows the area crosses and passes each to
 * dipingiRiga. dipingiRiga walks the visible columns in visual order, sets each cell's state,
 * colour group and position, calls that index's delegate, and then draws one focus frame across
 * the row.
 */
#include "platform/ui/DipintoElenco.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QHoverEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace ui {

namespace {

// The whole width of the row holding the view's index at `punto`; empty when none does.
QRect rigaIntera(const QAbstractItemView &vista, QPoint punto)
{
    // A negative x means no pointer: seguiPuntatore stores (-1,-1) when the pointer leaves.
    if (punto.x() < 0)
        return {};
    const QRect cella = vista.visualRect(vista.indexAt(punto));
    // The rect starts at x 0 and spans the viewport, so the whole row is repainted whatever column
    // the pointer is over.
    return cella.isValid() ? QRect(0, cella.top(), vista.viewport()->width(), cella.height()) : QRect();
}

} // namespace

void DipintoElenco::seguiPuntatore(const QEvent *evento, QAbstractItemView &vista)
{
    QPoint ora = m_puntatore;
    switch (evento->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        ora = static_cast<const QHoverEvent *>(evento)->position().toPoint();
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        ora = QPoint(-1, -1);
        break;
    default:
        // Any other event keeps the stored point and repaints nothing.
        return;
    }
    // prima is worked out from the old point before m_puntatore is overwritten. A move within one
    // row gives equal rects and no repaint.
    const QRect prima = rigaIntera(vista, m_puntatore), dopo = rigaIntera(vista, ora);
    m_puntatore = ora;
    // Only full-row selection marks the hovered row, the same rule dipingi uses for
    // State_MouseOver.
    if (prima != dopo && vista.selectionBehavior() == QAbstractItemView::SelectRows) {
        vista.viewport()->update(prima);
        vista.viewport()->update(dopo);
    }
}

void DipintoElenco::dipingi(const QAbstractItemView &vista, const QHeaderView &colonne, QStyleOptionViewItem cella,
                            int altezza, int scostamento, const QRect &area, bool fuocoSullaRiga) const
{
    const int righe = vista.model()->rowCount(vista.rootIndex());
    if (righe == 0 || colonne.count() == 0 || altezza <= 0)
        return;
    QPainter pittore(vista.viewport());
    // Example: altezza 20, scostamento 45, area from 0 to 99 gives primo 2 and ultimo min(righe-1,
    // 7); row 2 is drawn at y 2*20-45 = -5.
    const int primo = std::max(0, (area.top() + scostamento) / altezza);
    const int ultimo = std::min(righe - 1, (area.bottom() + scostamento) / altezza);
    // This is -1 when the pointer is outside the viewport or below the last row, since an invalid
    // index's row is -1.
    const int rigaSottoPuntatore =
        m_puntatore.x() >= 0 && vista.viewport()->rect().contains(m_puntatore) ? vista.indexAt(m_puntatore).row() : -1;
    const QStyle::State stato = cella.state;
    for (int riga = primo; riga <= ultimo; ++riga) {
        // Each row starts again from the caller's state, so that Sibling and MouseOver do not
        // carry over to the next row.
        cella.state = stato;
        // Every row but the last is marked as having a sibling below it.
        if (riga < righe - 1)
            cella.state |= QStyle::State_Sibling;
        if (riga == rigaSottoPuntatore && vista.selectionBehavior() == QAbstractItemView::SelectRows)
            cella.state |= QStyle::State_MouseOver;
        dipingiRiga(pittore, vista, colonne, cella, riga, riga * altezza - scostamento, altezza, area, fuocoSullaRiga);
    }
}

// A row's cells left to right as the tree view paints them (state, colour group, place of each
// cell in the row), then the focus frame across the row.
void DipintoElenco::dipingiRiga(QPainter &pittore, const QAbstractItemView &vista, const QHeaderView &colonne,
                                QStyleOptionViewItem &cella, int riga, int alto, int altezza, const QRect &area,
                                bool fuocoSullaRiga) const
{
    const QStyleOptionViewItem opzioneRiga = cella;
    const QModelIndex indice = vista.model()->index(riga, 0, vista.rootIndex());
    const QModelIndex attuale = vista.currentIndex();
    const bool fuoco = (vista.hasFocus() || vista.viewport()->hasFocus()) && attuale.isValid();
    const bool abilitata = opzioneRiga.state & QStyle::State_Enabled;
    const QItemSelectionModel *selezione = vista.selectionModel();
    cella.showDecorationSelected =
        vista.selectionBehavior() == QAbstractItemView::SelectRows || opzioneRiga.showDecorationSelected;
    bool rigaConFuoco = false;
    // The first and last visible visual columns, so that hidden sections are left out of
    // viewItemPosition.
    int primaVisibile = -1, ultimaVisibile = -1;
    for (int v = 0; v < colonne.count(); ++v)
        if (!colonne.isSectionHidden(colonne.logicalIndex(v))) {
            if (primaVisibile < 0)
                primaVisibile = v;
            ultimaVisibile = v;
        }
    for (int v = primaVisibile; v >= 0 && v <= ultimaVisibile; ++v) {
        const int colonna = colonne.logicalIndex(v);
        if (colonne.isSectionHidden(colonna))
            continue;
        const QModelIndex indiceCella = indice.siblingAtColumn(colonna);
        if (!indiceCella.isValid())
            continue;
        // This is checked before the area test below, so the focus frame is drawn even when the
        // current cell lies outside the area being painted.
        if (fuoco && attuale == indiceCella && fuocoSullaRiga)
            rigaConFuoco = true;
        const int sinistra = colonne.sectionViewportPosition(colonna);
        const int larghezza = colonne.sectionSize(colonna);
        if (sinistra > area.right() || sinistra + larghezza <= area.left())
            continue;
        cella.state = opzioneRiga.state;
        cella.viewItemPosition = primaVisibile == ultimaVisibile ? QStyleOptionViewItem::OnlyOne
                                 : v == primaVisibile            ? QStyleOptionViewItem::Beginning
                                 : v == ultimaVisibile           ? QStyleOptionViewItem::End
                                                                 : QStyleOptionViewItem::Middle;
        if (selezione && selezione->isSelected(indiceCella))
            cella.state |= QStyle::State_Selected;
        // The colour group is changed only when the view is enabled. A cell whose model flags lack
        // ItemIsEnabled loses State_Enabled and is drawn with the Disabled group.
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
        if (fuoco && attuale == indiceCella && !fuocoSullaRiga)
            cella.state |= QStyle::State_HasFocus;
        cella.rect = QRect(sinistra, alto, larghezza, altezza);
        // A plain row's background (the style's PE_PanelItemViewRow) is nothing without
        // alternating colours, whether selected or not: the delegate paints the selection.
        vista.itemDelegateForIndex(indiceCella)->paint(&pittore, cella, indiceCella);
    }
    // The frame is drawn after every cell so it lies on top. It runs from x 0, or from column 0's
    // position when the decoration is not shown selected, to the header's length, shifted by the
    // scroll offset.
    if (rigaConFuoco) {
        QStyleOptionFocusRect cornice;
        cornice.QStyleOption::operator=(opzioneRiga);
        cornice.state |= QStyle::State_KeyboardFocusChange;
        const QPalette::ColorGroup gruppo = abilitata ? QPalette::Normal : QPalette::Disabled;
        cornice.backgroundColor = opzioneRiga.palette.color(
            gruppo, selezione && selezione->isSelected(indice) ? QPalette::Highlight : QPalette::Window);
        int x = 0;
        if (!opzioneRiga.showDecorationSelected)
            x = colonne.sectionPosition(0);
        cornice.rect = QRect(x - colonne.offset(), alto, colonne.length() - x, altezza);
        vista.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &cornice, &pittore);
    }
    // Returns the caller's option as it was (palette, rect, showDecorationSelected) for the next
    // row.
    cella = opzioneRiga;
}

void nascondiBarreSuperflue(QAbstractScrollArea &vista)
{
    // A bar counts as spare when it is shown under the as-needed policy although it has nothing to
    // scroll.
    const auto superflua = [&vista](const QScrollBar *barra, Qt::ScrollBarPolicy regola) {
        return regola == Qt::ScrollBarAsNeeded && barra->maximum() <= barra->minimum() && barra->isVisibleTo(&vista);
    };
    // Setting the same policy again makes the scroll area lay out its bars again, which hides a
    // bar with an empty range.
    if (superflua(vista.verticalScrollBar(), vista.verticalScrollBarPolicy()))
        vista.setVerticalScrollBarPolicy(vista.verticalScrollBarPolicy());
    if (superflua(vista.horizontalScrollBar(), vista.horizontalScrollBarPolicy()))
        vista.setHorizontalScrollBarPolicy(vista.horizontalScrollBarPolicy());
}

bool confermaConInvio(QKeyEvent &tasto, const QAbstractItemView &vista,
                      const std::function<void(const QModelIndex &)> &conferma)
{
    // Only a plain Return or keypad Enter counts. With any modifier other than the keypad one, the
    // key is left to the view.
    if ((tasto.key() != Qt::Key_Return && tasto.key() != Qt::Key_Enter) ||
        (tasto.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // The key is accepted and true is returned even when there is no current index, so Enter on an
    // empty list does nothing more.
    tasto.accept();
    if (vista.currentIndex().isValid())
        conferma(vista.currentIndex());
    return true;
}

} // namespace ui
