/*
 * Tracks the keyboard indicators with one filter on the whole application. A fresh Insert press
 * flips m_inserimento, Num Lock and Scroll Lock are read from X11 on request, and cambiati asks
 * listeners to read them again.
 */
#include "platform/ui/IndicatoriTastiera.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace ui {

IndicatoriTastiera &IndicatoriTastiera::istanza()
{
    // QPointer turns null once the instance is deleted with its parent, so a later call builds a
    // new one.
    static QPointer<IndicatoriTastiera> indicatori;
    if (!indicatori)
        indicatori = new IndicatoriTastiera(QCoreApplication::instance());
    return *indicatori;
}

IndicatoriTastiera::IndicatoriTastiera(QObject *genitore) : QObject(genitore)
{
    QCoreApplication::instance()->installEventFilter(this);
}

std::optional<bool> IndicatoriTastiera::bloccoNumerico() const
{
    return indicatoreX11("Num Lock");
}

std::optional<bool> IndicatoriTastiera::bloccoScorrimento() const
{
    return indicatoreX11("Scroll Lock");
}

bool IndicatoriTastiera::eventFilter(QObject *oggetto, QEvent *evento)
{
    // A key reaches the program's window (QWindow) once, before it goes to a widget and up its parents.
    const QEvent::Type tipo = evento->type();
    // Only window objects are counted, so each key toggles Insert once.
    if ((tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) || !oggetto->isWindowType())
        return false;
    const auto *tasto = static_cast<const QKeyEvent *>(evento);
    switch (tasto->key()) {
    case Qt::Key_Insert:
        // An Insert key held down would otherwise flip the toggle on every repeat.
        if (tipo == QEvent::KeyPress && !tasto->isAutoRepeat()) {
            m_inserimento = !m_inserimento;
            emit cambiati();
        }
        break;
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        emit cambiati();
        break;
    default:
        break;
    }
    return false;
}

} // namespace ui
