#pragma once
// The line procedures every line-entry window shares, over its line-entry fields.
#include "documents/data/CampiDettaglio.h"

#include <QString>
#include <QtGlobal>

namespace documenti {
class ElencoDettagli;
}

namespace modFunzioniComuni {

// Checks the fields of a line before it is written; the first fault is shown (information icon,
// `Titolo` as title), its field gets the focus, and the result is false. An empty price becomes "0".
// A line total beyond the range of an amount throws error 6.
bool ValidaDettaglio(documenti::CampiDettaglio &frm, const QString &Titolo);

// True when the fields describe a descriptive line: code "***", "***F" or "***D" (in any case, no
// blanks around it) and a description that is not blank.
bool VerificaRigaDescrittiva(const documenti::CampiDettaglio &frm);

// True when a line with the VAT item `IDCodiceIva` must be refused because the document would
// use more than five VAT codes; the refusal is shown.
bool VerificaNumeroCodiciIva(qint64 IDCodiceIva, const documenti::CampiDettaglio &frm,
                             const documenti::ElencoDettagli &lvwDettagli);

// Writes the article's price in list `IDListino` into the price field, "0,00" when there is none.
// A database error is shown; the price field is then left as it was.
void RichiamaPrezzoArticolo(qint64 IDArticolo, qint64 IDListino, documenti::CampiDettaglio &frm);

// Empties the line-entry fields but the code, the discounts and the price list.
void PulisciCampiDettaglio(documenti::CampiDettaglio &frm);

// The discounted price and the line total from the quantity, the price and the discounts in
// effect. A quantity that cannot be read (a lone "-" while typing) leaves the total empty. A total
// beyond the range of an amount empties the discounted price and the total and throws error 6.
void CalcolaTotaleRiga(documenti::CampiDettaglio &frm);

} // namespace modFunzioniComuni
