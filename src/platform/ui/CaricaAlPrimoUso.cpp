/*
 * Runs a loading callback once, on the first focus, click, wheel turn or key press its control
 * receives. A filter object, owned by the control, watches for those events and then removes
 * itself.
 */
#include "platform/ui/CaricaAlPrimoUso.h"

#include "platform/ui/GestoriProtetti.h"

#include <QEvent>
#include <QWidget>

namespace ui {

namespace {

class PrimoUso : public QObject
{
public:
    PrimoUso(QWidget *controllo, const QString &routine, std::function<void()> carica)
        : QObject(controllo), m_routine(routine), m_carica(std::move(carica))
    {
        controllo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        switch (evento->type()) {
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::KeyPress: {
            // The filter comes off and the callback is moved out before it runs, so events
            // arriving during the load cannot start it again. The deferred delete keeps m_routine
            // alive for the call below.
            oggetto->removeEventFilter(this);
            const auto carica = std::move(m_carica);
            deleteLater();
            gestisci(static_cast<QWidget *>(oggetto)->window(), m_routine, carica);
            break;
        }
        default:
            break;
        }
        // false: the event that set off the load still reaches the control.
        return false;
    }

private:
    QString m_routine;
    std::function<void()> m_carica;
};

} // namespace

void caricaAlPrimoUso(QWidget *controllo, const QString &routine, std::function<void()> carica)
{
    new PrimoUso(controllo, routine, std::move(carica));
}

} // namespace ui
