#pragma once
// The line-entry fields of a window that enters document lines: what the shared line procedures
// read and write. Each line-entry window implements it over its own controls.
#include "platform/money/Percentuale.h"

#include <QString>
#include <QtGlobal>

namespace documenti {

enum class CampoDettaglio {
    CodiceArticolo,
    Descrizione,
    UnitaMisura, // an editable combo: its text
    Quantita,
    Listino,     // the price-list combo: the chosen item's text, "" when none
    Prezzo,
    Sconto1,     // the three discount fields of the line
    Sconto2,
    Sconto3,
    PrezzoScontato,
    TotaleRiga,
    Iva,         // the VAT combo (focus only: its items are reached below)
};

class CampiDettaglio
{
public:
    virtual ~CampiDettaglio() = default;

    virtual QString testo(CampoDettaglio campo) const = 0;
    virtual void impostaTesto(CampoDettaglio campo, const QString &testo) = 0;
    virtual void attiva(CampoDettaglio campo) = 0; // gives the field the focus

    // The article of the code field: its IDArticolo after a search, -1 for a code typed.
    virtual qint64 idArticolo() const = 0;
    virtual void impostaIdArticolo(qint64 id) = 0;

    // The VAT combo: items with their IDCodiceIva, the selected one (-1: none).
    virtual int numeroVociIva() const = 0;
    virtual QString testoVoceIva(int indice) const = 0;
    virtual qint64 idVoceIva(int indice) const = 0;
    virtual int voceIvaSelezionata() const = 0;
    virtual void selezionaVoceIva(int indice) = 0;

    // The discounts in effect for the line being entered (the window's Sconto1 to Sconto3).
    virtual ScontiInCascata scontiInVigore() const = 0;
    // Set while the line total is computed, so that the fields' handlers do not start another.
    virtual void impostaCalcoloInCorso(bool inCorso) = 0;
};

} // namespace documenti
