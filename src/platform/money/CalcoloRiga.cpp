/*
 * Both line computations round the price to the cent first. They differ only in where the
 * discounts round, and each total is rounded once to the cent.
 */
#include "platform/money/CalcoloRiga.h"

namespace CalcoloRiga {

Risultato Documento(Valuta prezzo, Quantita quantita, const ScontiInCascata &sconti)
{
    const Valuta scontato = prezzo.arrotondataAlCentesimo().scontataPassoPasso(sconti);
    return {scontato, scontato.perQuantitaAlCentesimo(quantita)};
}

Risultato Carico(Valuta prezzo, Quantita quantita, const ScontiInCascata &sconti)
{
    const Valuta listino = prezzo.arrotondataAlCentesimo();
    // The unit price is the total's formula at quantity 1, so the price and the total are each
    // rounded on their own.
    return {listino.perQuantitaAlCentesimo(Quantita::intera(1), sconti), listino.perQuantitaAlCentesimo(quantita, sconti)};
}

} // namespace CalcoloRiga
