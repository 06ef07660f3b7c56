#include "archive/AlberoClienti.h"

#include "archive/ModelloAlberoClienti.h"
#include "platform/ui/DelegatoElenco.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/RegistroFinestre.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QMdiArea>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <optional>

namespace {

// The tree as wide as the root and the longest of its customers' names need, up to half the room
// the program's windows open in; the root open.
class VistaAlberoClienti : public QTreeView
{
public:
    VistaAlberoClienti(ModelloAlberoClienti *modello, QWidget *genitore) : QTreeView(genitore), m_clienti(modello)
    {
        setModel(modello);
    }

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
            m_larghezzaNomi = larghezzaNomi();
        const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
        const int nomi = std::min(*m_larghezzaNomi + 2 * frameWidth() + barra, metaDellArea());
        misura.setWidth(std::max(ui::twipInPixelX(2500), nomi));
        return misura;
    }

private:
    // Only the few longest names are measured: a tree of thousands is sized as quickly as a short one.
    int larghezzaNomi() const
    {
        const auto larghezza = [this](const QModelIndex &nodo, int livello) {
            return sizeHintForIndex(nodo).width() + indentation() * (livello + (rootIsDecorated() ? 1 : 0));
        };
        int larghezzaMassima = larghezza(m_clienti->radice(), 0);
        for (const QModelIndex &cliente : m_clienti->clientiPiuLunghi())
            larghezzaMassima = std::max(larghezzaMassima, larghezza(cliente, 1));
        return larghezzaMassima;
    }

    // Half the main window's client area, else half the screen.
    int metaDellArea() const
    {
        if (const QMdiArea *area = ui::RegistroFinestre::istanza().areaFigli())
            return area->viewport()->width() / 2;
        const QScreen *schermo = screen();
        return (schermo ? schermo->availableGeometry().width() : 1024) / 2;
    }

    ModelloAlberoClienti *m_clienti;
    mutable std::optional<int> m_larghezzaNomi; // measured once for the customers read
};

// The panel asks for the room of its two sides, its margins and the bar between them: the splitter
// leaves out the bar and the margins, so that the sides would open narrower than they asked, the
// list's columns wider than the list.
class PannelloAlberoElenco : public QSplitter
{
public:
    using QSplitter::QSplitter;

    QSize sizeHint() const override
    {
        int barre = 0;
        for (int i = 1; i < count(); ++i)
            if (!widget(i)->isHidden())
                barre += handleWidth();
        return conMargini(QSplitter::sizeHint()) + QSize(barre, 0);
    }
    // Its least counts the bars already.
    QSize minimumSizeHint() const override { return conMargini(QSplitter::minimumSizeHint()); }

private:
    QSize conMargini(QSize misura) const
    {
        const QMargins margini = contentsMargins();
        return misura + QSize(margini.left() + margini.right(), margini.top() + margini.bottom());
    }
};

} // namespace

QTreeView *nuovoAlberoClienti(ModelloAlberoClienti *modello, QWidget *genitore, const QObject *finestra,
                              const std::function<void(const QModelIndex &)> &nodoScelto, const QString &routine)
{
    auto *albero = new VistaAlberoClienti(modello, genitore);
    albero->setObjectName(QStringLiteral("tvwClienti"));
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
    auto *pannello = new PannelloAlberoElenco(Qt::Horizontal, genitore);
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
