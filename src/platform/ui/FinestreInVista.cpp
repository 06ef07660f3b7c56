#include "platform/ui/FinestreInVista.h"

#include "platform/ui/RegistroFinestre.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QWindow>

namespace ui {

// FinestreInVistaX11.cpp
void delProgrammaPerX11(QWindow *finestra);
void nonPiuRidottaPerX11(QWindow *finestra);

namespace {

// A window of the program's own with no window above it in its family: one Qt gives to no one.
bool daAffidare(const QWidget *widget)
{
    return widget->isWindow() && !widget->parentWidget() && RegistroFinestre::eFinestra(widget) &&
           !qobject_cast<const QMainWindow *>(widget) && !widget->testAttribute(Qt::WA_DontShowOnScreen);
}

// `finestra` is `proprietario`, or the window it belongs to, or one further up: the windows its
// dialogs belong to lead to it.
bool appartieneA(const QWindow *proprietario, const QWindow *finestra)
{
    // Bounded as the chain of any window of the program is: a loop met is no way up to `finestra`.
    constexpr int Massimo = 64;
    int passi = 0;
    for (const QWindow *w = proprietario; w && passi < Massimo; ++passi) {
        if (w == finestra)
            return true;
        w = w->transientParent() ? w->transientParent() : w->parent();
    }
    return false;
}

// The window `finestra` is opened from: the one that blocks the program (its code opens it), else
// the main window; never one that belongs to `finestra` itself.
QWindow *aperturaDa(const QWidget *finestra)
{
    const QMdiArea *area = RegistroFinestre::istanza().areaFigli();
    const QWidget *candidate[] = {QApplication::activeModalWidget(), area ? area->window() : nullptr};
    for (const QWidget *candidata : candidate) {
        QWindow *suaNativa = candidata ? candidata->windowHandle() : nullptr;
        if (suaNativa && candidata != finestra && candidata->isVisible() && !appartieneA(suaNativa, finestra->windowHandle()))
            return suaNativa;
    }
    return nullptr;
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
        // Shown by the program, not yet on the screen (the window system reads whose it is as it
        // maps it); a window restored from the window manager's minimise keeps what it had.
        if (!evento->spontaneous() && daAffidare(widget))
            mostrata(widget);
    } else if (widget->isWindow() && RegistroFinestre::eFinestra(widget) && widget->isMinimized() &&
               QApplication::activeModalWidget()) {
        riportaInVista(widget);
    }
    return false;
}

void FinestreInVista::mostrata(QWidget *finestra)
{
    QWindow *nativa = finestra->windowHandle();
    if (!nativa)
        return;
    if (!m_proprietari.contains(finestra)) {
        m_proprietari.insert(finestra, aperturaDa(finestra));
        connect(finestra, &QObject::destroyed, this, [this](QObject *andata) {
            m_proprietari.remove(static_cast<QWidget *>(andata));
        });
    }
    // Qt tells the window system whose the window is as it maps it: the program's, with no owner
    // (X11 reads a dialog with no owner as transient for Qt's own hidden leader window, which it keeps
    // above nothing, so it is told again once mapped). The owner comes back then.
    nativa->setTransientParent(nullptr);
    QMetaObject::invokeMethod(
        this,
        [this, finestra = QPointer<QWidget>(finestra)] {
            if (!finestra || !finestra->windowHandle())
                return;
            if (QGuiApplication::platformName() == QLatin1String("xcb"))
                delProgrammaPerX11(finestra->windowHandle());
            QWindow *proprietario = m_proprietari.value(finestra);
            if (proprietario && !appartieneA(proprietario, finestra->windowHandle()))
                finestra->windowHandle()->setTransientParent(proprietario);
        },
        Qt::QueuedConnection);
}

// Once the window has taken in its new state: restored as it was before (maximised, when it was).
void FinestreInVista::riportaInVista(QWidget *finestra)
{
    QMetaObject::invokeMethod(
        this,
        [finestra = QPointer<QWidget>(finestra)] {
            if (!finestra || !finestra->isVisible() || !finestra->isMinimized() || !QApplication::activeModalWidget())
                return;
            finestra->setWindowState(finestra->windowState() & ~Qt::WindowMinimized);
            // The window manager may take the window's request to show again as one of the blocking
            // window's, already in view: it is told the window is no longer minimised.
            if (QGuiApplication::platformName() == QLatin1String("xcb") && finestra->windowHandle())
                nonPiuRidottaPerX11(finestra->windowHandle());
        },
        Qt::QueuedConnection);
}

} // namespace ui
