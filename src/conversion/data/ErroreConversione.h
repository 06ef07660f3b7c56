#pragma once
// The error box of the conversions: "Si e' verificato il seguente errore: ", the error, then the
// routine's line before the module's. The same box whether or not a transaction was undone.
#include <QString>

class Errore;
class QWidget;

namespace conversione {

// Shaped as the transaction helper takes its box.
void MostraErroreConversione(bool transazioneAperta, const Errore &errore, const QString &routine,
                             const QString &modulo, QWidget *genitore);

} // namespace conversione
