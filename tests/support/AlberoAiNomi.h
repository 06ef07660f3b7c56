#pragma once
// The customer tree beside its list, on the fixture NomiInFondo: the tree opens as wide as its longest
// name, wherever that name is, within half the room the program's windows open in.
#include <QString>

class QAbstractItemView;
class QMdiArea;
class QTreeView;
class QWidget;

namespace testsupport {

// The table's columns and rows: "cliente" and "fornitore", the two long names, and "oltreMeta",
// whether they are wider than half the room.
void righeAlberoAiNomi();

// What the window shows wrong once its tree is scrolled to its end, "" when nothing. Names within
// half the room: any text cut. Wider names: a tree wider than half the room, or the list beside it
// with its columns pushed beyond its width.
QString erroriAlberoAiNomi(QWidget *finestra, QTreeView *albero, const QAbstractItemView *elenco, const QMdiArea *area,
                           bool oltreMeta);

} // namespace testsupport
