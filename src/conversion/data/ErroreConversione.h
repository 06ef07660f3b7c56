#pragma once
// The error box of the conversions: "Si e' verificato il seguente errore: ", the error, then the
// routine's line before the module's. The same box whether or not a transaction was undone.
#include <QString>

class Errore;
class QWidget;

namespace conversione {

// The database errors the conversions name when a value is missing or a record is not found.
constexpr int ErroreNull = 94;
constexpr int ErroreNessunRecord = 3021;

// Shaped as the transaction helper takes its box.
void MostraErroreConversione(bool transazioneAperta, const Errore &errore, const QString &routine,
                             const QString &modulo, QWidget *genitore);

} // namespace conversione
