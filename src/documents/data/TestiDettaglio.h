#pragma once
// The texts of a line's numbers as the line list and the line-entry fields show them, and the
// quantity typed read back. Italian form whatever the system's locale.
#include "platform/money/Valuta.h"

#include <QString>
#include <optional>

namespace documenti {

// A quantity typed in the quantity field ("2", "-1,5", "1.000"), under the regional conversion of
// amounts; nothing for a text that is not a number (empty, a lone "-", "," or ".").
std::optional<Quantita> LeggiQuantita(const QString &testo);
// "2", "-1,5", "0,125": the decimals it has, no grouping.
QString TestoQuantita(Quantita quantita);
// A unit price: "1.234,50"; the third and fourth decimals only when the price has them.
QString TestoPrezzo(Valuta prezzo);
// A discount in percent: "10", "0", "12,5".
QString TestoSconto(Percentuale sconto);

// The line check's message for a quantity or price it refuses (`messaggio`), with a second line
// saying why when a point stands where it cannot group thousands: "1.5" is not taken for 15.
QString MessaggioNumeroErrato(const QString &messaggio, const QString &testo);

} // namespace documenti
