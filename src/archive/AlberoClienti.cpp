#include "archive/AlberoClienti.h"

#include "archive/ModelloAlberoClienti.h"
#include "platform/ui/ColonneInVista.h"
#include "platform/ui/DelegatoElenco.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <optional>

namespace {

// The tree as wide as the root and the customers in sight need, the root open.
class VistaAlberoClienti : public QTreeView
{
public:
    using QTreeView::QTreeView;

    void reset() override
    {
        m_larghezzaNomi.reset();
        QTreeView::reset();
        // Before the window shows, its layout asks again for the width of the names read.
        if (!window()->isVisible())
            updateGeometry();
    }

    QSize sizeHint() const override
    {
        QSize misura = QTreeView::sizeHint();
        if (!m_larghezzaNomi)
            m_larghezzaNomi = larghezzaNomiInVista();
        const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
        misura.setWidth(std::max(ui::twipInPixelX(2500), *m_larghezzaNomi + 2 * frameWidth() + barra));
        return misura;
    }

private:
    int larghezzaNomiInVista() const
    {
        const QAbstractItemModel *modello = model();
        if (!modello || modello->rowCount() == 0)
            return 0;
        const QModelIndex radice = modello->index(0, 0);
        const auto larghezza = [this](const QModelIndex &nodo, int livello) {
            return sizeHintForIndex(nodo).width() + indentation() * (livello + (rootIsDecorated() ? 1 : 0));
        };
        int larghezzaMassima = larghezza(radice, 0);
        const int nodi =
            std::min(modello->rowCount(radice), ui::righeInVista(this, sizeHintForIndex(radice).height()) - 1);
        for (int r = 0; r < nodi; ++r)
            larghezzaMassima = std::max(larghezzaMassima, larghezza(modello->index(r, 0, radice), 1));
        return larghezzaMassima;
    }

    mutable std::optional<int> m_larghezzaNomi; // measured once for the customers read
};

} // namespace

QTreeView *nuovoAlberoClienti(ModelloAlberoClienti *modello, QWidget *genitore, const QObject *finestra,
                              const std::function<void(const QModelIndex &)> &nodoScelto, const QString &routine)
{
    auto *albero = new VistaAlberoClienti(genitore);
    albero->setObjectName(QStringLiteral("tvwClienti"));
    albero->setModel(modello);
    albero->setHeaderHidden(true);
    albero->setUniformRowHeights(true);
    // A screenful of thousands of names: each laid out once, not three or four times.
    albero->setItemDelegate(new ui::DelegatoElenco(albero));
    albero->setEditTriggers(QAbstractItemView::NoEditTriggers);
    albero->setSelectionMode(QAbstractItemView::SingleSelection);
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

QSplitter *alberoAccantoElenco(QTreeView *albero, QWidget *elenco, const QString &nome, QWidget *genitore)
{
    auto *pannello = new QSplitter(Qt::Horizontal, genitore);
    pannello->setObjectName(nome);
    pannello->setChildrenCollapsible(false);
    pannello->setAutoFillBackground(true);
    QPalette grigio = pannello->palette();
    grigio.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    pannello->setPalette(grigio);
    pannello->setContentsMargins(2, 2, 2, 2);
    // No stretch factors: each side keeps its share of the width as the window grows.
    pannello->addWidget(albero);
    pannello->addWidget(elenco);
    return pannello;
}
