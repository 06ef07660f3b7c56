// Telling X11 a window belongs to the program as a whole, not to one of its windows. Kept apart
// because the X11 headers define macros (KeyPress, Bool, None) that clash with Qt's names.
#include <QGuiApplication>
#include <QWindow>

#ifdef QV_CON_X11
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace ui {

namespace {

#ifdef QV_CON_X11
Display *schermoDiQt()
{
    auto *applicazione = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    auto *x11 = applicazione ? applicazione->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}
#endif

} // namespace

// The window, mapped, is transient for the screen's root: for its group (every window of the
// program), as window managers read it, since Qt has no word for that.
void delProgrammaPerX11(QWindow *finestra)
{
#ifdef QV_CON_X11
    Display *schermo = schermoDiQt();
    if (!schermo || !finestra->handle())
        return;
    Window radice = DefaultRootWindow(schermo);
    XChangeProperty(schermo, Window(finestra->winId()), XA_WM_TRANSIENT_FOR, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char *>(&radice), 1);
    XFlush(schermo);
#else
    Q_UNUSED(finestra);
#endif
}

// The window manager is asked to take the window's minimised state away (_NET_WM_STATE, the hidden
// state removed), as it does for its own restore: a window manager that takes the window's map as a
// request to show the program's modal window instead (openbox does) leaves it minimised otherwise.
void nonPiuRidottaPerX11(QWindow *finestra)
{
#ifdef QV_CON_X11
    Display *schermo = schermoDiQt();
    if (!schermo || !finestra->handle())
        return;
    XEvent richiesta{};
    richiesta.xclient.type = ClientMessage;
    richiesta.xclient.window = Window(finestra->winId());
    richiesta.xclient.message_type = XInternAtom(schermo, "_NET_WM_STATE", False);
    richiesta.xclient.format = 32;
    richiesta.xclient.data.l[0] = 0; // remove
    richiesta.xclient.data.l[1] = long(XInternAtom(schermo, "_NET_WM_STATE_HIDDEN", False));
    richiesta.xclient.data.l[3] = 1; // from an application
    XSendEvent(schermo, DefaultRootWindow(schermo), False, SubstructureRedirectMask | SubstructureNotifyMask, &richiesta);
    XFlush(schermo);
#else
    Q_UNUSED(finestra);
#endif
}

} // namespace ui
