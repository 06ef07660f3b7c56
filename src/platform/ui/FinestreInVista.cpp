#include "platform/ui/FinestreInVista.h"

#include "platform/ui/RegistroFinestre.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QWindow>

namespace ui {

namespace {

// The window a window shown now serves: the one that blocks the program, else the main window.
QWidget *finestraServita(const QWidget *finestra)
{
    if (QWidget *modale = QApplication::activeModalWidget(); modale && modale != finestra && modale->isVisible())
        return modale;
    const QMdiArea *area = RegistroFinestre::istanza().areaFigli();
    QWidget *principale = area ? area->window() : nullptr;
    return principale && principale != finestra && principale->isVisible() ? principale : nullptr;
}

// A window of the program's own with no window above it in its family: one Qt gives to no one.
bool daAffidare(const QWidget *widget)
{
    return widget->isWindow() && !widget->parentWidget() && RegistroFinestre::eFinestra(widget) &&
           !qobject_cast<const QMainWindow *>(widget) && !widget->testAttribute(Qt::WA_DontShowOnScreen);
}

} // namespace

FinestreInVista::FinestreInVista(QObject *genitore) : QObject(genitore)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FinestreInVista::eventFilter(QObject *oggetto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if ((tipo != QEvent::Show && tipo != QEvent::WindowStateChange) || !oggetto->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(oggetto);
    if (tipo == QEvent::Show) {
        // Shown, not yet on the screen: the window system reads whose it is as it maps it.
        if (daAffidare(widget))
            affida(widget);
    } else if (widget->isWindow() && RegistroFinestre::eFinestra(widget) && widget->isMinimized() &&
               QApplication::activeModalWidget()) {
        riportaInVista(widget);
    }
    return false;
}

void FinestreInVista::affida(QWidget *finestra)
{
    QWindow *nativa = finestra->windowHandle();
    if (!nativa)
        return;
    const QWidget *servita = finestraServita(finestra);
    nativa->setTransientParent(servita ? servita->windowHandle() : nullptr);
}

// Once the window has taken in its new state: restored as it was before (maximised, when it was).
void FinestreInVista::riportaInVista(QWidget *finestra)
{
    QMetaObject::invokeMethod(
        this,
        [finestra = QPointer<QWidget>(finestra)] {
            if (finestra && finestra->isVisible() && finestra->isMinimized() && QApplication::activeModalWidget())
                finestra->setWindowState(finestra->windowState() & ~Qt::WindowMinimized);
        },
        Qt::QueuedConnection);
}

} // namespace ui
