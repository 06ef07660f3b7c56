#include "archive/AlberoClienti.h"

#include "archive/ModelloAlberoClienti.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QTreeView>

QTreeView *nuovoAlberoClienti(ModelloAlberoClienti *modello, QWidget *genitore, const QObject *finestra,
                              const std::function<void(const QModelIndex &)> &nodoScelto, const QString &routine)
{
    auto *albero = new QTreeView(genitore);
    albero->setObjectName(QStringLiteral("tvwClienti"));
    albero->setModel(modello);
    albero->setHeaderHidden(true);
    albero->setUniformRowHeights(true);
    albero->setEditTriggers(QAbstractItemView::NoEditTriggers);
    albero->setSelectionMode(QAbstractItemView::SingleSelection);
    albero->setFixedWidth(ui::twipInPixelX(2500));
    ui::collega(albero, &QTreeView::clicked, finestra, [nodoScelto](const QModelIndex &nodo) { nodoScelto(nodo); },
                routine);
    ui::collega(albero->selectionModel(), &QItemSelectionModel::currentChanged, finestra,
                [nodoScelto](const QModelIndex &nodo, const QModelIndex &) {
                    if (nodo.isValid() && QApplication::mouseButtons() == Qt::NoButton)
                        nodoScelto(nodo);
                },
                routine);
    return albero;
}
