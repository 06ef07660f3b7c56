#pragma once
// One line of a warehouse load as the load windows hold it: an article line ("r" key) or a
// descriptive line ("c" key, shown only, never stored). The numbers are kept beside the texts shown.
#include "platform/money/Valuta.h"
#include "warehouse/data/RegoleMagazzino.h"

#include <QString>

namespace magazzino {

struct RigaMagazzino {
    static constexpr qint64 ArticoloDigitato = -1;
    static constexpr qint64 Descrittiva = -5;

    QString chiave;
    qint64 idArticolo = ArticoloDigitato; // the article found by the search, -1 for a typed code
    QString codice;
    QString descrizione;
    Quantita quantita;
    QString quantitaDigitata;  // shown as typed; empty: shown from `quantita`
    Valuta prezzo;             // unit price before the discounts, to the cent
    ScontiInCascata sconti{};
    Valuta prezzoScontato;     // to the cent, as shown and stored
    Valuta totale;             // quantity x the unrounded discounted price, to the cent
    QString aggiornato = QStringLiteral("N"); // "S" once the line is in its article's stock
    qint64 idRiga = 0;         // the stored line's IDRiga; 0 for a line entered in the window

    bool valida() const { return idArticolo >= ArticoloDigitato; }
    MovimentoRiga movimento() const { return {quantita, prezzoScontato, totale}; }
};

// The same line as far as the user enters it: article, code, description, quantity, price and
// discounts (the quantity's text and the figures computed from them aside).
inline bool StessaRigaDigitata(const RigaMagazzino &a, const RigaMagazzino &b)
{
    return a.idArticolo == b.idArticolo && a.codice == b.codice && a.descrizione == b.descrizione &&
           a.quantita == b.quantita && a.prezzo == b.prezzo && a.sconti == b.sconti;
}

} // namespace magazzino
