#pragma once
// What the browser benchmarks measure the lists against: the same SQL stepped through bare,
// reading the same columns, and the tree's nodes found by key.
#include "archive/data/ElenchiArchivio.h"
#include "platform/db/Parametro.h"

#include <QModelIndex>

class QAbstractItemModel;
class QTemporaryDir;

namespace misure {

// The first column of the first row of `sql` on the program's connection; 0 without rows.
qint64 numero(const QString &sql, std::initializer_list<db::Parametro> parametri = {});
// Steps through the rows of an archive-list query reading its ten columns; the rows.
int queryNuda(const archivio::QueryArchivio &q);
// Steps through the rows of a query of IDs and names (the trees' nodes); the rows.
int nomiNudi(const QString &sql);
// The database file to open: the one given, or a copy of it in `cartella` when opening would
// upgrade it (empty when the copy fails).
QString fileDaAprire(const QString &percorso, QTemporaryDir &cartella);
// The child of `sotto` whose key (Qt::UserRole) is `chiave`, or an invalid index.
QModelIndex nodoConChiave(const QAbstractItemModel *modello, const QModelIndex &sotto, const QString &chiave);

} // namespace misure
