/*
 * Runs actions under try/catch: gestisci returns true on success; it shows an Errore or a
 * std::exception through a MostraErrore and returns false. The window overload builds that shower
 * from the window's class name and the routine.
 */
#include "platform/ui/GestoriProtetti.h"

#include "platform/Errore.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/ui/ChiamataAssistiva.h"

#include <QWidget>

namespace ui {

bool gestisci(const QObject *finestra, const QString &routine, const std::function<void()> &azione)
{
    const QString modulo = QString::fromLatin1(finestra->metaObject()->className());
    auto *genitore = qobject_cast<QWidget *>(const_cast<QObject *>(finestra));
    return gestisci(azione, [&](const Errore &errore) { mostraErrore(errore, modulo, routine, genitore); });
}

MostraErrore mostraOppure(const MostraErrore &mostra, const QString &modulo, const QString &routine,
                          const std::function<QWidget *()> &genitore)
{
    if (mostra)
        return mostra;
    // genitore is called only when an error comes, so the box sits over whichever window it
    // returns then.
    return [modulo, routine, genitore](const Errore &errore) { mostraErrore(errore, modulo, routine, genitore()); };
}

bool gestisci(const std::function<void()> &azione, const MostraErrore &mostra)
{
    const CodiceDelProgramma gestore;
    try {
        azione();
        return true;
    } catch (const Errore &errore) {
        mostra(errore);
    } catch (const std::exception &errore) {
        // A standard exception has no number, so it is shown as error 0 with its what() text.
        mostra(Errore(0, QString::fromLocal8Bit(errore.what())));
    }
    return false;
}

} // namespace ui
