#include "platform/ui/TempoDegliEventi.h"

#include <QElapsedTimer>
#include <QGuiApplication>

namespace ui {

// TempoDegliEventiX11.cpp: a connection of its own to the X server the program is shown on, and
// the server's time read through it.
bool serverX11Raggiungibile();
quint32 tempoDelServerX11();

namespace {

// Started with the first reading, which the application makes as it starts.
QElapsedTimer &dallAvvio()
{
    static QElapsedTimer orologio = [] {
        QElapsedTimer avviato;
        avviato.start();
        return avviato;
    }();
    return orologio;
}

} // namespace

bool tempoDelSistema()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && serverX11Raggiungibile();
}

quint32 tempoDegliEventi()
{
    if (tempoDelSistema())
        return tempoDelServerX11();
    return quint32(dallAvvio().elapsed());
}

} // namespace ui
