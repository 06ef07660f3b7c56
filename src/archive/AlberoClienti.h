#pragma once
// The customer tree of the windows that list a customer's documents by month: the tree model in a
// view without headings, whose node the user picks with a click or reaches with the keyboard; and
// the panel that puts it beside its list.
#include <QString>
#include <functional>

class QModelIndex;
class QObject;
class QSplitter;
class QTreeView;
class QWidget;
class ModelloAlberoClienti;

// `nodoScelto` runs as `finestra`'s handler `routine` for a node clicked, or reached with the keyboard
// once the keys pause (one pressed with the mouse counts once, by its click). The tree asks to open
// as wide as its longest name needs, no narrower than 2500 twips and no wider than half the room
// the program's windows open in.
QTreeView *nuovoAlberoClienti(ModelloAlberoClienti *modello, QWidget *genitore, const QObject *finestra,
                              const std::function<void(const QModelIndex &)> &nodoScelto, const QString &routine);

// The tree and its list side by side on a grey panel named `nome`, which the user divides by
// dragging the bar between them; both open at the width they ask for and share the room the
// window gains or loses.
QSplitter *alberoAccantoElenco(QTreeView *albero, QWidget *elenco, const QString &nome, QWidget *genitore);
