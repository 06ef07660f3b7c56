#include "platform/ui/EntrataDopoLaVista.h"

#include "platform/ui/TempoDegliEventi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace ui {

namespace {

// The quickest a person answers what appears before them, in milliseconds: a key given sooner was
// given before the box could be seen.
constexpr quint32 PrimaReazione = 100;

// From the moment the box is drawn until someone in front of the screen can answer it: its picture
// reaches the monitor with the next frame of the screen (60 per second where the screen says
// nothing), and the quickest reaction follows.
quint32 finoAllaRisposta(const QWidget *finestra)
{
    const QScreen *schermo = finestra->screen();
    const qreal frequenza = schermo && schermo->refreshRate() >= 1 ? schermo->refreshRate() : 60;
    return quint32(std::ceil(1000 / frequenza)) + PrimaReazione;
}

} // namespace

EntrataDopoLaVista::EntrataDopoLaVista(QWidget *finestra) : QObject(finestra), m_finestra(finestra)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool EntrataDopoLaVista::perLaFinestra(QObject *oggetto) const
{
    if (!m_finestra)
        return false;
    if (oggetto->isWindowType())
        return oggetto == m_finestra->windowHandle();
    return oggetto->isWidgetType() && static_cast<QWidget *>(oggetto)->window() == m_finestra;
}

bool EntrataDopoLaVista::eventFilter(QObject *oggetto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::Expose) {
        // On screen: its picture is drawn as this event is handled, before any key that follows.
        // Where it is shown to someone (the window system's clock), it counts from when it can be
        // answered; elsewhere (the offscreen platform) from this moment.
        if (!m_inVista && m_finestra && oggetto == m_finestra->windowHandle() && m_finestra->windowHandle()->isExposed())
            m_inVista = tempoDelSistema() ? tempoDegliEventi() + finoAllaRisposta(m_finestra) : tempoDegliEventi();
        return false;
    }
    switch (tipo) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return false;
    }
    if (!perLaFinestra(oggetto) || !daScartare(evento))
        return false;
    // A key's override taken here keeps it from any shortcut; the key itself is dropped next.
    evento->accept();
    return true;
}

bool EntrataDopoLaVista::daScartare(QEvent *evento)
{
    if (!m_inVista)
        return true;
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease && tipo != QEvent::ShortcutOverride)
        return false; // a click reaches the window the user clicked, which it was already
    const auto *tasto = static_cast<const QKeyEvent *>(evento);
    // Each key reaches the box twice (its window, then the control with the keyboard): judged
    // alike both times.
    const auto tempo = quint32(tasto->timestamp());
    if (precede(tempo, *m_inVista))
        return true;
    const int chiave = tasto->key();
    if (m_tastiPremuti.contains(chiave))
        return false;
    if (tasto->isAutoRepeat())
        return true;
    if (tipo == QEvent::KeyRelease) {
        m_rilasciDeiTenuti.insert(chiave, tempo);
        return true;
    }
    // The window system may hand a held key's repeat over as a release and a press of the same
    // moment, not marked as a repeat: still the key held since before.
    if (const auto rilascio = m_rilasciDeiTenuti.constFind(chiave);
        rilascio != m_rilasciDeiTenuti.cend() && !precede(*rilascio + 1, tempo))
        return true;
    if (tipo == QEvent::KeyPress)
        m_tastiPremuti.insert(chiave);
    return false;
}

} // namespace ui
