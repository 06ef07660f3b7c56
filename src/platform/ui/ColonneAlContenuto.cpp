#include "platform/ui/ColonneAlContenuto.h"

#include <QFont>
#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <memory>

namespace ui {

namespace {

QHeaderView *intestazione(const QAbstractItemView *vista)
{
    if (auto *tabella = qobject_cast<const QTableView *>(vista))
        return tabella->horizontalHeader();
    if (auto *albero = qobject_cast<const QTreeView *>(vista))
        return albero->header();
    return nullptr;
}

} // namespace

void colonneAlContenuto(QAbstractItemView *vista, std::vector<int> minime)
{
    QHeaderView *colonne = intestazione(vista);
    if (!colonne || !vista->model())
        return;
    minime.resize(std::size_t(std::max(colonne->count(), int(minime.size()))), 0);
    for (int c = 0; c < colonne->count(); ++c)
        if (minime[std::size_t(c)] <= 0)
            minime[std::size_t(c)] = colonne->sectionSize(c);
    colonneAlContenuto(vista, [minime = std::move(minime)](int c) {
        return c < int(minime.size()) ? minime[std::size_t(c)] : 0;
    });
}

std::function<void()> colonneAlContenuto(QAbstractItemView *vista, std::function<int(int)> minima)
{
    return colonneAlContenuto(vista, std::move(minima), [](int) { return -1; });
}

std::function<void()> colonneAlContenuto(QAbstractItemView *vista, std::function<int(int)> minima,
                                         std::function<int(int)> rigaPiuLarga)
{
    QHeaderView *colonne = intestazione(vista);
    QAbstractItemModel *modello = vista->model();
    if (!colonne || !modello)
        return [] {};
    // A column's least is its own width, or else the width it had when first measured.
    auto attuali = std::make_shared<std::vector<int>>();
    // The view's own hint for a column is its widest cell as the cells are drawn (display formats
    // and margins included); the heading's hint is its caption's.
    const auto contenuto = [vista, modello, rigaPiuLarga = std::move(rigaPiuLarga)](int c) {
        const int riga = rigaPiuLarga(c);
        if (riga < 0 || riga >= modello->rowCount())
            return vista->sizeHintForColumn(c);
        // As the table measures a cell: the delegate's width plus the grid line.
        const auto *tabella = qobject_cast<QTableView *>(vista);
        return vista->sizeHintForIndex(modello->index(riga, c)).width() + (tabella && tabella->showGrid() ? 1 : 0);
    };
    // Each heading's hint, measured again only when its caption or the heading's font changed: a
    // window laying out its columns changes one heading or one width at a time.
    struct Intestazione {
        QString testo;
        QFont carattere;
        int misura = 0;
    };
    auto intestazioni = std::make_shared<std::vector<Intestazione>>();
    const auto misuraIntestazione = [colonne, modello, intestazioni](int c) {
        if (int(intestazioni->size()) <= c)
            intestazioni->resize(std::size_t(c) + 1, {QString(), QFont(), -1});
        Intestazione &tenuta = intestazioni->at(std::size_t(c));
        const QString testo = modello->headerData(c, colonne->orientation()).toString();
        if (tenuta.misura < 0 || tenuta.testo != testo || tenuta.carattere != colonne->font())
            tenuta = {testo, colonne->font(), colonne->sectionSizeHint(c)};
        return tenuta.misura;
    };
    auto adatta = [colonne, minima = std::move(minima), attuali, contenuto, misuraIntestazione] {
        for (int c = 0; c < colonne->count(); ++c) {
            if (int(attuali->size()) <= c)
                attuali->push_back(colonne->sectionSize(c));
            if (colonne->isSectionHidden(c))
                continue;
            const int propria = minima(c);
            const int minimo = propria > 0 ? propria : attuali->at(std::size_t(c));
            colonne->resizeSection(c, std::max({minimo, misuraIntestazione(c), contenuto(c)}));
        }
    };
    adatta();
    QObject::connect(modello, &QAbstractItemModel::rowsInserted, vista, adatta);
    QObject::connect(modello, &QAbstractItemModel::rowsRemoved, vista, adatta);
    QObject::connect(modello, &QAbstractItemModel::columnsInserted, vista, adatta);
    QObject::connect(modello, &QAbstractItemModel::dataChanged, vista, adatta);
    QObject::connect(modello, &QAbstractItemModel::headerDataChanged, vista, adatta);
    QObject::connect(modello, &QAbstractItemModel::modelReset, vista, adatta);
    QObject::connect(modello, &QAbstractItemModel::layoutChanged, vista, adatta);
    return adatta;
}

int larghezzaColonne(const QAbstractItemView *vista)
{
    const QHeaderView *colonne = intestazione(vista);
    int larghezza = (colonne ? colonne->length() : 0) + 2 * vista->frameWidth() +
                    vista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vista->verticalScrollBar());
    if (auto *tabella = qobject_cast<const QTableView *>(vista); tabella && tabella->verticalHeader()->isVisibleTo(tabella))
        larghezza += tabella->verticalHeader()->sizeHint().width();
    return larghezza;
}

QSize suggerimentoConColonne(const QWidget *contenitore, QSize suggerimento, const QAbstractItemView *vista)
{
    // The room the layouts keep at the sides of the view, up to the container.
    int margini = 0;
    for (const QWidget *w = vista->parentWidget(); w; w = w->parentWidget()) {
        if (const QLayout *disposizione = w->layout())
            margini += disposizione->contentsMargins().left() + disposizione->contentsMargins().right();
        if (w == contenitore)
            break;
    }
    suggerimento.setWidth(std::max(suggerimento.width(), larghezzaColonne(vista) + margini));
    return suggerimento;
}

} // namespace ui
