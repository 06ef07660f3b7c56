#pragma once
// A list in report view over a model: whole rows, one selected at a time, in the model's order,
// nothing edited in place, columns that keep their places, rows of one height, cells painted by
// DelegatoElenco.
//
// The list paints its rows itself, looking as the tree view paints them: the tree view asks the
// window system where the pointer is at every paint (for branches a flat list has not got) and
// the style for every cell's background, which together cost more than painting a short list's
// texts. When its rows change, a scroll bar no longer needed is hidden at once, not after the
// next paint, which would paint it once more before it goes.
#include <QPoint>
#include <QString>
#include <QTreeView>

class QAbstractItemModel;
class QWidget;

namespace ui {

class VistaElenco : public QTreeView
{
    Q_OBJECT
public:
    using QTreeView::QTreeView;

    void reset() override;

protected:
    void paintEvent(QPaintEvent *evento) override;
    bool viewportEvent(QEvent *evento) override;

private:
    bool dipingeDaSe() const;
    void dipingiRiga(QPainter &pittore, QStyleOptionViewItem &cella, const QModelIndex &indice, int alto,
                     int altezza, const QRect &area) const;

    QPoint m_puntatore{-1, -1}; // where the pointer is over the rows, (-1, -1) when it is not
};

QTreeView *nuovaVistaElenco(const QString &nome, QAbstractItemModel *modello, QWidget *genitore);

// Column `colonna` `twip` wide.
void larghezzaColonnaTwip(QTreeView *elenco, int colonna, int twip);

} // namespace ui
