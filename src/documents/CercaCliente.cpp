/*
 * Fills a document window's customer fields from one customer record. When no ID is given, it
 * first runs the customer search. The record is then loaded, and its name, address, payment
 * method, discounts, VAT exemption, notes, tax codes and price list are written into the window.
 * Discounts above ScontoMassimo are zeroed before they go into effect. The warnings about them and
 * about missing tax codes come last, after every field is filled.
 */
#include "documents/CercaCliente.h"

#include "core/data/TabelleRiferimento.h"
#include "core/data/modMain.h"
#include "customers/data/clsCliente.h"
#include "customers/modRicercaClientiFornitori.h"
#include "documents/FormDocumento.h"
#include "platform/interaction/DialogService.h"

using documenti::CampoCliente;
using documenti::CampoDettaglio;

namespace modFunzioniComuni {

void CercaCliente(documenti::FormDocumento &frm, int Modo, qint32 &IDCliente)
{
    Q_UNUSED(Modo); // the callers' 1 and 2 behave alike
    if (IDCliente == 0) {
        // Document windows search customers only.
        IDCliente = modRicercaClientiFornitori::RicercaClientiFornitori(0, frm.testoCliente(CampoCliente::Nome), 0,
                                                                        QStringLiteral("C"), frm.finestra());
        // The window takes the search result at once, so a -1 or -2 is stored in it before the
        // checks below.
        frm.impostaIDCliente(IDCliente);
        if (IDCliente == -1) {
            ui::messaggio(QStringLiteral("Nessun record trovato!"), ui::Icona::Informazione, QStringLiteral("Ricerca..."));
            // The name typed stays for another try, while the rest of the address is emptied. The
            // price list and the exemption go back to none.
            for (CampoCliente campo : {CampoCliente::SecondaRiga, CampoCliente::Indirizzo, CampoCliente::Destinazione,
                                       CampoCliente::Citta})
                frm.impostaTestoCliente(campo, QString());
            frm.attivaCliente(CampoCliente::Nome);
            frm.impostaIdListino(0);
            frm.impostaClienteEsenteIva(false);
            return;
        }
        if (IDCliente == -2)
            return;
    }

    clsCliente cliente;
    cliente.setDataBase(&modMain::ConnessioneDB());
    cliente.RichiamaCliente(IDCliente); // shows its own error; the window gets what it holds
    // When an ID was passed in, this is the first time the window receives it.
    frm.impostaIDCliente(IDCliente);

    // The name field's tag holds the ID as the loaded record reports it.
    frm.impostaTagCliente(CampoCliente::Nome, cliente.IDCliente);
    frm.impostaTestoCliente(CampoCliente::Nome, cliente.Cliente);
    frm.impostaTestoCliente(CampoCliente::SecondaRiga, cliente.ClienteSecondaRiga);
    frm.impostaTestoCliente(CampoCliente::Indirizzo, cliente.Indirizzo);
    frm.impostaTestoCliente(CampoCliente::Destinazione, QStringLiteral("IDEM")); // a new customer: their own address
    frm.impostaTagCliente(CampoCliente::Destinazione, 0);
    // Cap "20100", Citta "Milano" and Provincia "MI" give "20100 Milano (MI)". Without a province,
    // the result is "20100 Milano".
    QString citta = cliente.Cap + QLatin1Char(' ') + cliente.Citta;
    if (!cliente.Provincia.isEmpty())
        citta += QStringLiteral(" (%1)").arg(cliente.Provincia);
    frm.impostaTestoCliente(CampoCliente::Citta, citta);

    // The description is shown, and the payment ID goes along as text.
    frm.impostaModalitaPagamento(modMain::DescrizioneModalitaPagamento(cliente.IDpagamento),
                                 QString::number(cliente.IDpagamento));
    // A discount above the whole price (an older record) is not applied, and the user is told.
    qint32 scontiCliente[] = {cliente.ScontoMaggiorazione1, cliente.ScontoMaggiorazione2, cliente.ScontoMaggiorazione3};
    bool scontoOltreIlMassimo = false;
    // Each discount is checked on its own. With a maximum M, {10, M+1, 5} becomes {10, 0, 5} and
    // the warning flag is raised.
    for (qint32 &sconto : scontiCliente) {
        if (sconto > ScontoMassimo) {
            sconto = 0;
            scontoOltreIlMassimo = true;
        }
    }
    // The cascade in effect is built from the already zeroed values, so an excessive discount
    // never reaches a line total.
    const ScontiInCascata sconti{Percentuale::intera(scontiCliente[0]), Percentuale::intera(scontiCliente[1]),
                                 Percentuale::intera(scontiCliente[2])};
    frm.impostaScontiInVigore(sconti);

    frm.impostaClienteEsenteIva(cliente.EsenteIva);
    // A customer who is not exempt leaves an exemption text typed before.
    if (cliente.EsenteIva)
        frm.impostaTestoCliente(CampoCliente::EsenzioneIva,
                                cliente.DescrizioneEsenzioneIVA + QLatin1Char('\n') + cliente.EstremiEsenzioneIVA);
    frm.impostaTestoCliente(CampoCliente::EtichettaEsente, cliente.EsenteIva ? QStringLiteral("ESENTE I.V.A.") : QString());
    if (cliente.VisualizzaNoteSuDocumenti)
        frm.impostaTestoCliente(CampoCliente::NoteGeneriche, cliente.NoteGeneriche);

    const CampoCliente associati[] = {CampoCliente::ScontoAssociato1, CampoCliente::ScontoAssociato2,
                                      CampoCliente::ScontoAssociato3};
    const CampoDettaglio campiSconto[] = {CampoDettaglio::Sconto1, CampoDettaglio::Sconto2, CampoDettaglio::Sconto3};
    // The same zeroed discounts go both to the associated fields and to the line's discount
    // fields. ControlloreRighe reads the associated fields back after each added line.
    for (int i = 0; i < 3; ++i) {
        frm.impostaTestoCliente(associati[i], QString::number(scontiCliente[i]));
        frm.impostaTesto(campiSconto[i], QString::number(scontiCliente[i]));
    }

    frm.impostaTestoCliente(CampoCliente::PartitaIva, cliente.PartitaIva);
    frm.impostaTestoCliente(CampoCliente::CodiceFiscale, cliente.CodiceFiscale);

    // The window may refuse a list it does not have: the original list is the one it took.
    frm.impostaIdListino(cliente.IDListino);
    // The list is read back, so the original list and the associated text record what the window
    // accepted, not the record's value.
    const int listino = frm.idListino();
    frm.impostaIdListinoOriginale(listino);
    frm.impostaTestoCliente(CampoCliente::ListinoAssociato, QString::number(listino));

    // The warning comes only now, so the window already shows the customer behind the message.
    if (scontoOltreIlMassimo)
        ui::messaggio(QStringLiteral("Attenzione, uno sconto del cliente supera il %1% e non viene applicato!\n"
                                     "Correggere gli sconti nell'anagrafica del cliente.")
                          .arg(ScontoMassimo),
                      ui::Icona::Informazione, QStringLiteral("Anagrafica Cliente"));
    // The check reads the window's fields, which were just written from the record.
    if (frm.testoCliente(CampoCliente::PartitaIva).isEmpty() && frm.testoCliente(CampoCliente::CodiceFiscale).isEmpty())
        ui::messaggio(QStringLiteral("Attenzione, il cliente e' sprovvisto di Partita IVA e Codice Fiscale!"),
                      ui::Icona::Informazione, QStringLiteral("Anagrafica Cliente"));
}

} // namespace modFunzioniComuni
