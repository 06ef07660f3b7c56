#pragma once
// A list in report view over a model: whole rows, one selected at a time, in the model's order,
// nothing edited in place, columns that keep their places, rows of one height, cells painted by
// DelegatoElenco. The list paints its rows itself (DipintoElenco); when its rows change, a scroll
// bar no longer needed is hidden at once.
//
// Enter on the current row confirms it, as a double click does; the key goes no further.
#include "platform/ui/DipintoElenco.h"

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

    DipintoElenco m_dipinto;
    ColonneInVista *m_colonne = nullptr;
};

VistaElenco *nuovaVistaElenco(const QString &nome, QAbstractItemModel *modello, QWidget *genitore);

// `apri` runs as `finestra`'s handler `routine` for a row double-clicked, or confirmed with Enter.
void collegaApertura(VistaElenco *elenco, const QObject *finestra, const std::function<void()> &apri,
                     const QString &routine);

} // namespace ui
