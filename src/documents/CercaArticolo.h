#pragma once
// Fills the line-entry fields from an article found by code or description.
#include <QtGlobal>

class QWidget;

namespace documenti {
class CampiDettaglio;
class FormDocumento;
}

namespace modFunzioniComuni {

enum ModoRicercaArticolo : int { PerCodice = 0, PerDescrizione = 1 };

// Searches by the code field's text (PerCodice) or the description's (PerDescrizione); writes the
// article's code, description, unit, price in `IDListino`, VAT item ("E - 0%" when `EsenteIva`)
// and a quantity of 1, which gets the focus. Nothing found: reported; pick list cancelled:
// nothing changes. Database errors reach the caller.
void CercaArticolo(int Modo, bool EsenteIva, qint64 IDListino, documenti::CampiDettaglio &frm,
                   QWidget *genitore = nullptr);

// A document window's article lookup: with the window's exemption and price list, while its
// search-in-progress flag keeps the code field from clearing the line.
void CercaArticoloDocumento(documenti::FormDocumento &frm, int Modo);

} // namespace modFunzioniComuni
