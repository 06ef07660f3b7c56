// The X server's time, read through a connection of the program's own: a property of a window of
// that connection changed, and the time the server stamps the change with read from its notice.
// Kept apart because the X11 headers define macros (KeyPress, Bool, None) that clash with Qt's names.
#include <QGuiApplication>
#include <QtGlobal>

#ifdef QV_CON_X11
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace ui {

#ifdef QV_CON_X11
namespace {

// The connection and its window, made at the first reading; none where the server cannot be
// reached that way.
struct OrologioX11 {
    Display *schermo = nullptr;
    Window finestra = 0;
    Atom proprieta = 0;

    OrologioX11()
    {
        auto *applicazione = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
        auto *x11 = applicazione ? applicazione->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        Display *quello = x11 ? x11->display() : nullptr;
        if (!quello)
            return;
        // Its own connection: the notice comes to it, not to Qt's, whose events Qt reads itself.
        schermo = XOpenDisplay(DisplayString(quello));
        if (!schermo)
            return;
        XSetWindowAttributes attributi{};
        attributi.event_mask = PropertyChangeMask;
        finestra = XCreateWindow(schermo, DefaultRootWindow(schermo), -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent,
                                 CWEventMask, &attributi);
        proprieta = XInternAtom(schermo, "_QUORVEL_TEMPO", False);
    }
    ~OrologioX11()
    {
        if (schermo)
            XCloseDisplay(schermo);
    }

    quint32 adesso()
    {
        // Nothing appended: the server still notes the change, with its time.
        XChangeProperty(schermo, finestra, proprieta, XA_STRING, 8, PropModeAppend, nullptr, 0);
        XEvent notizia;
        XWindowEvent(schermo, finestra, PropertyChangeMask, &notizia);
        return quint32(notizia.xproperty.time);
    }
};

OrologioX11 &orologio()
{
    static OrologioX11 unico;
    return unico;
}

} // namespace

bool serverX11Raggiungibile()
{
    return orologio().schermo != nullptr;
}

quint32 tempoDelServerX11()
{
    return orologio().adesso();
}
#else
bool serverX11Raggiungibile()
{
    return false;
}

quint32 tempoDelServerX11()
{
    return 0;
}
#endif

} // namespace ui
