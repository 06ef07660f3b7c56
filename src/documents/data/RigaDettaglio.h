#pragma once
// One line of a document as the line list holds it: an article line ("r" key) or a descriptive
// line ("c" key, codes "***", "***F", "***D"). Numbers are kept as numbers; the list's texts are
// made from them when shown.
#include "platform/money/Valuta.h"

#include <QString>

namespace documenti {

struct RigaDettaglio {
    // The article of a line found by a search; a code typed without a search; a descriptive line.
    static constexpr qint64 ArticoloDigitato = -1;
    static constexpr qint64 Descrittiva = -5;

    QString chiave; // "r" or "c" followed by the line's number, unique in its list
    qint64 idArticolo = ArticoloDigitato;
    QString codice;
    QString descrizione;
    QString unitaMisura;
    Quantita quantita;
    QString quantitaDigitata; // the quantity as typed, shown as it is; empty: shown from `quantita`
    int listino = 0; // 1 to 10; 0 when no list was chosen
    Valuta prezzo; // unit price before the discounts
    ScontiInCascata sconti{};
    Valuta totale; // after the discounts, rounded to the cent as it is shown and stored
    QString codiceIva; // one letter
    qint64 idCodiceIva = 0;

    // Only article lines are counted and summed; descriptive lines are not.
    bool valida() const { return idArticolo >= ArticoloDigitato; }
};

// The same line as far as the user enters it: article, code, description, unit, quantity, price
// list, price, discounts and VAT code (the quantity's text and the total computed from them aside).
inline bool StessaRigaDigitata(const RigaDettaglio &a, const RigaDettaglio &b)
{
    return a.idArticolo == b.idArticolo && a.codice == b.codice && a.descrizione == b.descrizione &&
           a.unitaMisura == b.unitaMisura && a.quantita == b.quantita && a.listino == b.listino &&
           a.prezzo == b.prezzo && a.sconti == b.sconti && a.codiceIva == b.codiceIva && a.idCodiceIva == b.idCodiceIva;
}

} // namespace documenti
