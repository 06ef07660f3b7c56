#pragma once
// The stock fields of an article that warehouse loads change, and the rules by which a load line,
// a line taken back and an edited line change them.
#include "platform/money/Valuta.h"

#include <QDate>

namespace magazzino {

struct GiacenzaArticolo {
    QDate dataUltimoCarico; // invalid: never loaded
    Valuta costoUltimo;
    Valuta costoMedio;
    Valuta caricoValore;
    Quantita carico;
    Quantita giacenza;

    bool operator==(const GiacenzaArticolo &) const = default;
};

// What a load line brings to its article: the quantity, the discounted unit price and the line
// total (both to the cent, as shown and stored).
struct MovimentoRiga {
    Quantita quantita;
    Valuta prezzoScontato;
    Valuta totale;
};

// Load rule: the quantity into Carico and Giacenza, the total into CaricoValore, the average cost
// recomputed; the date and the last cost only when the load is not older than the last one.
// Goods brought onto a stock (Giacenza) of zero or less cost the line's own unit price, its total
// over its quantity: that is the average, and CaricoValore becomes the line's total less the goods
// sold before it (Carico below zero) at that price; the value held before counts for nothing.
void ApplicaCarico(GiacenzaArticolo &articolo, const MovimentoRiga &riga, const QDate &dataOperazione);

// A stored line taken back (deleted, or moved to another article): its quantity and the value the
// load rule gave it leave the stock and the average is recomputed; the date and the last cost stay.
void StornaCarico(GiacenzaArticolo &articolo, const MovimentoRiga &riga);

// Difference rule, a stored line edited on the same article: Carico, Giacenza and CaricoValore
// move by the differences and the average follows; a changed price becomes the last cost and the
// date moves, unless the load is older than the article's last one. The stock the load went onto
// is taken as what is there less the stored line: onto zero or less, the value moves by what the
// load rule gives the edited line there less what it gave the stored one, and the average is the
// edited line's own price unless something after the load moved the value and left goods on hand.
void ApplicaDifferenza(GiacenzaArticolo &articolo, const MovimentoRiga &vecchia, const MovimentoRiga &nuova,
                       const QDate &dataOperazione);

} // namespace magazzino
