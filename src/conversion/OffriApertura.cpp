/*
 * Asks whether to open the newly stored document and, on Yes, opens it and closes the window,
 * catching any error raised by the question or the opening.
 */
#include "conversion/OffriApertura.h"

#include "platform/Errore.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/MessaggiErrore.h"

#include <QWidget>

namespace conversione {

bool OffriApertura(QWidget *finestra, const QString &domanda, const QString &titolo,
                   const std::function<QWidget *()> &apri, const QString &routine, const QString &modulo)
{
    try {
        // Any answer but Yes returns false and leaves the window open.
        if (ui::messaggio(domanda, ui::Icona::Domanda, titolo, ui::Pulsanti::SiNo, finestra) != ui::Risposta::Si)
            return false;
        // A null editor keeps the window open; apri has already said why.
        if (!apri())
            return false;
        finestra->close();
        return true;
    } catch (const Errore &errore) {
        // After an error the window stays open and false is returned.
        ui::mostraErroreRoutineModulo(errore, modulo, routine, finestra);
    }
    return false;
}

} // namespace conversione
