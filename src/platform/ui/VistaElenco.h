#pragma once
// A list in report view over a model: whole rows, one selected at a time, in the model's order,
// nothing edited in place, columns that keep their places, rows of one height, cells painted by
// DelegatoElenco.
#include <QString>

class QAbstractItemModel;
class QTreeView;
class QWidget;

namespace ui {

QTreeView *nuovaVistaElenco(const QString &nome, QAbstractItemModel *modello, QWidget *genitore);

// Column `colonna` `twip` wide.
void larghezzaColonnaTwip(QTreeView *elenco, int colonna, int twip);

} // namespace ui
