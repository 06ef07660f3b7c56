#pragma once
// The customer tree of the windows that list a customer's documents by month: the tree model in a
// view without headings, whose node the user picks with a click or reaches with the keyboard.
#include <QString>
#include <functional>

class QModelIndex;
class QObject;
class QTreeView;
class QWidget;
class ModelloAlberoClienti;

// `nodoScelto` runs as `finestra`'s handler `routine` for a node clicked, or reached with the keyboard
// once the keys pause (one pressed with the mouse counts once, by its click).
QTreeView *nuovoAlberoClienti(ModelloAlberoClienti *modello, QWidget *genitore, const QObject *finestra,
                              const std::function<void(const QModelIndex &)> &nodoScelto, const QString &routine);
