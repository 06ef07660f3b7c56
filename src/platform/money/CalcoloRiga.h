#pragma once
// The line computation of the windows that enter lines with a unit price, a quantity and three
// discounts in cascade: the discounted unit price and the line total. The price is first rounded
// to cents, as the amount formatter leaves it; the total is rounded once, half away from zero, to
// the cent, as it is shown and stored (so 3 x 0,6633 is 1,99, not 3 x 0,66).
#include "platform/money/Valuta.h"

namespace CalcoloRiga {

struct Risultato {
    Valuta prezzoScontato;
    Valuta totale;
};

// Sales documents: each discount step held to the ten-thousandth, half to even; the total is
// quantity x that discounted price. The discounted price keeps its four decimals.
Risultato Documento(Valuta prezzo, Quantita quantita, const ScontiInCascata &sconti);

// Warehouse loads: no rounding between the discounts; the discounted price is rounded to the
// cent, and the total is quantity x the unrounded discounted price.
Risultato Carico(Valuta prezzo, Quantita quantita, const ScontiInCascata &sconti);

} // namespace CalcoloRiga
