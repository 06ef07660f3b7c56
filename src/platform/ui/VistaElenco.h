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
//
// Enter on the current row confirms it, as a double click does; the key goes no further.
#include <QPoint>
#include <QString>
#include <QTreeView>

#include <functional>
#include <vector>

class QAbstractItemModel;
class QWidget;

namespace ui {

class ColonneInVista;

class VistaElenco : public QTreeView
{
    Q_OBJECT
public:
    using QTreeView::QTreeView;

    void reset() override;

    // The columns fitted to their texts in sight (ColonneInVista): `propria(c)` is column c's own
    // width in pixels, `elastica()` the column that takes the room left over (-1: none). The list
    // then asks, as its size hint, for the room its columns need.
    void adattaColonne(std::function<int(int)> propria, std::function<int()> elastica);
    QSize sizeHint() const override;
    // Widens `larghezze` (one per column) to what the cells of rows [prima, dopoUltima) ask for as
    // the list draws them; hidden columns are skipped. The height of a row.
    void allargaAlleCelle(std::vector<int> &larghezze, int prima, int dopoUltima) const;
    int altezzaRiga() const;

signals:
    // Enter on the current row.
    void rigaConfermata(const QModelIndex &riga);

protected:
    void paintEvent(QPaintEvent *evento) override;
    bool viewportEvent(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    bool dipingeDaSe() const;
    void dipingiRiga(QPainter &pittore, QStyleOptionViewItem &cella, const QModelIndex &indice, int alto,
                     int altezza, const QRect &area) const;

    QPoint m_puntatore{-1, -1}; // where the pointer is over the rows, (-1, -1) when it is not
    ColonneInVista *m_colonne = nullptr;
};

VistaElenco *nuovaVistaElenco(const QString &nome, QAbstractItemModel *modello, QWidget *genitore);

// `apri` runs as `finestra`'s handler `routine` for a row double-clicked, or confirmed with Enter.
void collegaApertura(VistaElenco *elenco, const QObject *finestra, const std::function<void()> &apri,
                     const QString &routine);

} // namespace ui
