#pragma once
// What a document window offers the customer and article lookups: its line-entry fields and its
// customer block, discounts, exemption, notes and price list. The entry window and the two
// editors implement it over their own controls.
#include "documents/data/CampiDettaglio.h"

#include <QString>

class QWidget;

namespace documenti {

// The customer block and the fields the customer lookup fills. The first seven are the customer
// lines 0 to 6.
enum class CampoCliente {
    Nome,          // its tag: the IDCliente
    SecondaRiga,
    Indirizzo,
    Destinazione,  // "IDEM" with tag 0 for the customer's own address
    Citta,         // postcode, town and "(province)"
    PartitaIva,
    CodiceFiscale,
    EsenzioneIva,  // the document's exemption text
    EtichettaEsente, // "ESENTE I.V.A." or nothing
    NoteGeneriche,
    ScontoAssociato1, // the customer's own discounts and price list, for reference
    ScontoAssociato2,
    ScontoAssociato3,
    ListinoAssociato,
};

class FormDocumento : public CampiDettaglio
{
public:
    // The window the searches' pick lists belong to.
    virtual QWidget *finestra() = 0;

    virtual QString testoCliente(CampoCliente campo) const = 0;
    virtual void impostaTestoCliente(CampoCliente campo, const QString &testo) = 0;
    // The tag of the name (the IDCliente) or of the destination (its IDDestinazione).
    virtual void impostaTagCliente(CampoCliente campo, qint64 tag) = 0;
    virtual void attivaCliente(CampoCliente campo) = 0;

    // The window's customer: its ID, or -1 / -2 after a search that found none or was cancelled.
    virtual void impostaIDCliente(qint32 id) = 0;
    // The customer's payment mode: its description and its ID as text.
    virtual void impostaModalitaPagamento(const QString &descrizione, const QString &codice) = 0;
    virtual void impostaScontiInVigore(const ScontiInCascata &sconti) = 0;
    virtual bool clienteEsenteIva() const = 0;
    virtual void impostaClienteEsenteIva(bool esente) = 0;
    // The window's price list, 1 to 10 (0: none); setting it moves the price-list combo.
    virtual int idListino() const = 0;
    virtual void impostaIdListino(int id) = 0;
    // The customer's price list, to which the window returns after each line.
    virtual void impostaIdListinoOriginale(int id) = 0;
    // Set while an article lookup writes the code, so that the code field does not clear the line.
    virtual void impostaRicercaArticoloInCorso(bool inCorso) = 0;
};

} // namespace documenti
