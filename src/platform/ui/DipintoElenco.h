#pragma once
// How the program's flat lists paint their rows themselves, looking as the tree view paints a list
// without branches: each cell by its delegate with the tree's state and colour group, the row under
// the pointer, one focus frame across the current row. The tree view asks the window system where
// the pointer is at every paint and the style for every cell's background, which together cost
// more than painting a short list's texts. Shared by the lists over a tree view (VistaElenco) and
// over a table (VistaElencoLungo), with the two other things they do alike (below).
#include <QPoint>
#include <QRect>

#include <functional>

class QAbstractItemView;
class QAbstractScrollArea;
class QEvent;
class QHeaderView;
class QKeyEvent;
class QModelIndex;
class QPainter;
class QStyleOptionViewItem;

namespace ui {

class DipintoElenco
{
public:
    // Follows the pointer over the list's rows, from its viewportEvent; when it moves to another
    // row, both rows are painted again whole (a view repaints only the cell it left and entered).
    void seguiPuntatore(const QEvent *evento, QAbstractItemView &vista);

    // Paints the rows of `vista` that lie in `area` of its viewport: every row `altezza` high, the
    // first at -`scostamento`, the columns as `colonne` places them. `cella` is the view's own
    // option for its cells. Without `fuocoSullaRiga` the focus frame is the current cell's, as the
    // delegate draws it.
    void dipingi(const QAbstractItemView &vista, const QHeaderView &colonne, QStyleOptionViewItem cella, int altezza,
                 int scostamento, const QRect &area, bool fuocoSullaRiga) const;

private:
    void dipingiRiga(QPainter &pittore, const QAbstractItemView &vista, const QHeaderView &colonne,
                     QStyleOptionViewItem &cella, int riga, int alto, int altezza, const QRect &area,
                     bool fuocoSullaRiga) const;

    QPoint m_puntatore{-1, -1}; // where the pointer is over the rows, (-1, -1) when it is not
};

// Hides a scroll bar the list's new rows no longer need before anything is painted (setting a
// policy lays the scroll bars out at once), not after the next paint, which would paint it once
// more before it goes. The list's items must be laid out already.
void nascondiBarreSuperflue(QAbstractScrollArea &vista);

// Enter (either key) without modifiers confirms the list's current row (`conferma`, when there is
// one) and goes no further; true when the key was that.
bool confermaConInvio(QKeyEvent &tasto, const QAbstractItemView &vista,
                      const std::function<void(const QModelIndex &)> &conferma);

} // namespace ui
