#pragma once
// The views the document and load browsers show their lists in.
#include "archive/data/RigaArchivio.h"

class QAbstractItemModel;
class QTreeView;
class QWidget;

namespace archivio {

// A report-view list: whole rows, one at a time, in the order of its query.
QTreeView *nuovoElenco(const QString &nome, QAbstractItemModel *modello, QWidget *genitore);
// The columns' widths as the list's columns give them in twips.
void larghezzeColonne(QTreeView *elenco, const QList<ColonnaArchivio> &colonne);

} // namespace archivio
