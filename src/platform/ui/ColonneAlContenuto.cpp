#include "platform/ui/ColonneAlContenuto.h"

#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace ui {

namespace {

QHeaderView *intestazione(QAbstractItemView *vista)
{
    if (auto *tabella = qobject_cast<QTableView *>(vista))
        return tabella->horizontalHeader();
    if (auto *albero = qobject_cast<QTreeView *>(vista))
        return albero->header();
    return nullptr;
}

} // namespace

void colonneAlContenuto(QAbstractItemView *vista, std::vector<int> minime)
{
    QHeaderView *colonne = intestazione(vista);
    QAbstractItemModel *modello = vista->model();
    if (!colonne || !modello)
        return;
    minime.resize(std::size_t(std::max(colonne->count(), int(minime.size()))), 0);
    for (int c = 0; c < colonne->count(); ++c)
        if (minime[std::size_t(c)] <= 0)
            minime[std::size_t(c)] = colonne->sectionSize(c);
    // The view's own hint for a column is its widest cell as the cells are drawn (display
    // formats and margins included).
    auto adatta = [vista, colonne, minime] {
        for (int c = 0; c < colonne->count() && c < int(minime.size()); ++c)
            if (!colonne->isSectionHidden(c))
                colonne->resizeSection(c, std::max(minime[std::size_t(c)], vista->sizeHintForColumn(c)));
    };
    adatta();
    QObject::connect(modello, &QAbstractItemModel::rowsInserted, vista, adatta);
    QObject::connect(modello, &QAbstractItemModel::rowsRemoved, vista, adatta);
    QObject::connect(modello, &QAbstractItemModel::dataChanged, vista, adatta);
    QObject::connect(modello, &QAbstractItemModel::modelReset, vista, adatta);
    QObject::connect(modello, &QAbstractItemModel::layoutChanged, vista, adatta);
}

} // namespace ui
