/*
 * Hands a conversion error to the shared routine-and-module error box; the transaction flag is
 * ignored, so both cases look the same.
 */
#include "conversion/data/ErroreConversione.h"

#include "platform/interaction/MessaggiErrore.h"

namespace conversione {

void MostraErroreConversione(bool, const Errore &errore, const QString &routine, const QString &modulo,
                             QWidget *genitore)
{
    ui::mostraErroreRoutineModulo(errore, modulo, routine, genitore);
}

} // namespace conversione
