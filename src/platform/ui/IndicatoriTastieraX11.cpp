// Reading the keyboard's indicators through XKB on the display Qt is using. Kept apart because the
// X11 headers define macros (KeyPress, Bool, None) that clash with Qt's names.
#include "platform/ui/IndicatoriTastiera.h"

#include <QGuiApplication>

#ifdef QV_CON_X11
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#endif

namespace ui {

std::optional<bool> indicatoreX11(const char *nome)
{
#ifdef QV_CON_X11
    auto *applicazione = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!applicazione)
        return std::nullopt;
    auto *x11 = applicazione->nativeInterface<QNativeInterface::QX11Application>();
    Display *schermo = x11 ? x11->display() : nullptr;
    if (!schermo)
        return std::nullopt;
    const Atom atomo = XInternAtom(schermo, nome, True);
    if (atomo == None)
        return std::nullopt;
    int indice = 0;
    Bool acceso = False;
    if (!XkbGetNamedIndicator(schermo, atomo, &indice, &acceso, nullptr, nullptr))
        return std::nullopt;
    return acceso == True;
#else
    Q_UNUSED(nome);
    return std::nullopt;
#endif
}

} // namespace ui
