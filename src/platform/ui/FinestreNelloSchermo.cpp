#include "platform/ui/FinestreNelloSchermo.h"

#include "platform/ui/RegistroFinestre.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace ui {

namespace {

// Set on a window shown but not yet on the screen with its frame.
const char *const DaCollocare = "qvDaCollocareNelloSchermo";

// Menus, drop-down lists and tips place themselves; the main window is the user's to size (it
// opens maximised).
bool finestraDaTenere(const QWidget *finestra)
{
    return finestra->isWindow() && RegistroFinestre::eFinestra(finestra) &&
           !finestra->testAttribute(Qt::WA_DontShowOnScreen) && !qobject_cast<const QMainWindow *>(finestra) &&
           !(finestra->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

QWidget *finestraDi(const QWindow *nativa)
{
    for (QWidget *finestra : QApplication::topLevelWidgets())
        if (finestra->windowHandle() == nativa)
            return finestra;
    return nullptr;
}

// The screen's available area; where the user has put the main window past it, that too, so that a
// window opened over the main window stays over it.
QRect areaDi(const QWidget *finestra)
{
    const QScreen *schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    if (!schermo)
        return {};
    QRect area = schermo->availableGeometry();
    for (const QWidget *altra : QApplication::topLevelWidgets())
        if (qobject_cast<const QMainWindow *>(altra) && altra->isVisible() && altra->frameGeometry().intersects(area))
            area = area.united(altra->frameGeometry());
    return area;
}

// The frame's top left that keeps a frame of `dimensione` within `area`, nearest to `voluta`.
QPoint dentro(const QRect &area, const QSize &dimensione, QPoint voluta)
{
    voluta.setX(std::clamp(voluta.x(), area.left(), std::max(area.left(), area.left() + area.width() - dimensione.width())));
    voluta.setY(std::clamp(voluta.y(), area.top(), std::max(area.top(), area.top() + area.height() - dimensione.height())));
    return voluta;
}

} // namespace

bool FinestreNelloSchermo::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::Show && oggetto->isWidgetType()) {
        auto *finestra = static_cast<QWidget *>(oggetto);
        if (finestraDaTenere(finestra)) {
            portaNelloSchermo(finestra);
            // Its frame is known once the window manager has framed it, by the time it is exposed.
            if (QWindow *nativa = finestra->windowHandle())
                nativa->setProperty(DaCollocare, true);
        }
    } else if (evento->type() == QEvent::Expose) {
        auto *nativa = qobject_cast<QWindow *>(oggetto);
        if (nativa && nativa->isExposed() && nativa->property(DaCollocare).toBool()) {
            nativa->setProperty(DaCollocare, false);
            if (QWidget *finestra = finestraDi(nativa); finestra && finestraDaTenere(finestra))
                portaNelloSchermo(finestra);
        }
    }
    return false;
}

void portaNelloSchermo(QWidget *finestra)
{
    const QRect area = areaDi(finestra);
    if (area.isEmpty() || !finestraDaTenere(finestra))
        return;
    QRect cornice = finestra->frameGeometry();
    const QSize margini = cornice.size() - finestra->size();
    if (cornice.width() > area.width() || cornice.height() > area.height()) {
        const QSize entro = (area.size() - margini).boundedTo(finestra->size()).expandedTo(finestra->minimumSize());
        if (entro != finestra->size()) {
            finestra->resize(entro);
            cornice.setSize(entro + margini);
        }
    }
    const QPoint posizione = dentro(area, cornice.size(), cornice.topLeft());
    if (posizione != cornice.topLeft())
        finestra->move(posizione);
}

void centraSopra(QWidget *finestra, const QWidget *richiedente)
{
    const QRect sopra(richiedente->mapToGlobal(QPoint(0, 0)), richiedente->size());
    // A window not shown yet has no frame: it will have one like the requester's window.
    const QRect esterno = richiedente->window()->frameGeometry();
    const QRect interno = richiedente->window()->geometry();
    const QMargins margini(interno.left() - esterno.left(), interno.top() - esterno.top(),
                           esterno.right() - interno.right(), esterno.bottom() - interno.bottom());
    const QRect cornice = finestra->isVisible() ? finestra->frameGeometry()
                                                : QRect(QPoint(0, 0), finestra->size()).marginsAdded(margini);
    QPoint posizione = sopra.center() - QPoint(cornice.width() / 2, cornice.height() / 2);
    if (const QRect area = areaDi(richiedente); !area.isEmpty())
        posizione = dentro(area, cornice.size(), posizione);
    if (finestra->isVisible())
        finestra->move(posizione);
    else // the inside of the window, where the window manager's frame will not move it
        finestra->setGeometry(QRect(posizione - cornice.topLeft(), finestra->size()));
}

} // namespace ui
