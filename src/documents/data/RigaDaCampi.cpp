/*
 * Builds RigaDettaglio values from the line-entry fields: an article line reads every field and
 * converts the quantity, price and total texts, while a descriptive line takes only the code and
 * the description. Numbers that cannot be read fall back to default values instead of failing.
 */
#include "documents/data/RigaDaCampi.h"

#include "core/data/modFunzioniComuni.h"
#include "documents/data/TestiDettaglio.h"

namespace documenti {

RigaDettaglio RigaArticoloDaCampi(const CampiDettaglio &frm, const QString &chiave, const ScontiInCascata &sconti)
{
    RigaDettaglio riga;
    riga.chiave = chiave;
    riga.idArticolo = frm.idArticolo();
    riga.codice = frm.testo(CampoDettaglio::CodiceArticolo);
    riga.descrizione = frm.testo(CampoDettaglio::Descrizione);
    riga.unitaMisura = frm.testo(CampoDettaglio::UnitaMisura);
    riga.quantitaDigitata = frm.testo(CampoDettaglio::Quantita);
    // The typed text is kept as well, so the list shows the quantity as entered.
    riga.quantita = LeggiQuantita(riga.quantitaDigitata).value_or(Quantita());
    // No list chosen is the number 0, so that the line reads back when it is modified.
    riga.listino = frm.testo(CampoDettaglio::Listino).toInt();
    riga.prezzo = modFunzioniComuni::LeggiImporto(frm.testo(CampoDettaglio::Prezzo).trimmed()).value_or(Valuta());
    riga.sconti = sconti;
    riga.totale = modFunzioniComuni::LeggiImporto(frm.testo(CampoDettaglio::TotaleRiga).trimmed()).value_or(Valuta());
    const int voce = frm.voceIvaSelezionata();
    // With no VAT item selected, the code stays empty and the ID stays 0.
    if (voce >= 0) {
        // Only the first character of the VAT item's text is kept as the code.
        riga.codiceIva = frm.testoVoceIva(voce).left(1);
        riga.idCodiceIva = frm.idVoceIva(voce);
    }
    return riga;
}

RigaDettaglio RigaDescrittivaDaCampi(const CampiDettaglio &frm, const QString &chiave, bool codiceInMaiuscolo)
{
    RigaDettaglio riga;
    riga.chiave = chiave;
    riga.idArticolo = RigaDettaglio::Descrittiva;
    const QString codice = frm.testo(CampoDettaglio::CodiceArticolo);
    riga.codice = codiceInMaiuscolo ? codice.toUpper() : codice;
    riga.descrizione = frm.testo(CampoDettaglio::Descrizione);
    return riga;
}

} // namespace documenti
