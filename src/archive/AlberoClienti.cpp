#include "archive/AlberoClienti.h"

#include "archive/ModelloAlberoClienti.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QTimer>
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
    // A node reached with the keyboard counts as chosen once the keys pause: typing a customer's
    // name, or running down the tree, reads one customer's documents, not one per key.
    auto *tastiera = new QTimer(albero);
    tastiera->setSingleShot(true);
    tastiera->setInterval(QApplication::keyboardInputInterval());
    QObject::connect(albero->selectionModel(), &QItemSelectionModel::currentChanged, tastiera,
                     [tastiera](const QModelIndex &nodo, const QModelIndex &) {
                         if (nodo.isValid() && QApplication::mouseButtons() == Qt::NoButton)
                             tastiera->start();
                         else
                             tastiera->stop();
                     });
    ui::collega(tastiera, &QTimer::timeout, finestra,
                [albero, nodoScelto] {
                    if (albero->currentIndex().isValid())
                        nodoScelto(albero->currentIndex());
                },
                routine);
    return albero;
}
