/*
 * Fills a document line from an article the user looks up. CercaArticolo searches by code or
 * description and loads the chosen article. It writes the article's code, id, description, unit,
 * price and VAT item into the line, then moves to the quantity. CercaArticoloDocumento runs it for
 * a document window, with the window's lookup flag up throughout.
 */
#include "documents/CercaArticolo.h"

#include "articles/data/clsArticolo.h"
#include "articles/modRicercaArticolo.h"
#include "core/data/modMain.h"
#include "documents/FormDocumento.h"
#include "documents/data/FunzioniDettaglio.h"
#include "platform/interaction/DialogService.h"

#include <functional>

using documenti::CampiDettaglio;
using documenti::CampoDettaglio;

namespace modFunzioniComuni {

namespace {

// The first VAT item that matches, or none.
void selezionaVoceIva(CampiDettaglio &frm, const std::function<bool(int)> &corrisponde)
{
    for (int i = 0; i < frm.numeroVociIva(); ++i) {
        if (corrisponde(i)) {
            frm.selezionaVoceIva(i);
            return;
        }
    }
    // When no item matches, -1 clears the selection.
    frm.selezionaVoceIva(-1);
}

// The window's flag, down again however the lookup ends.
class RicercaInCorso
{
public:
    // The flag is raised here and lowered in the destructor, so an exception from the lookup still
    // lowers it.
    explicit RicercaInCorso(documenti::FormDocumento &frm) : m_frm(frm) { m_frm.impostaRicercaArticoloInCorso(true); }
    ~RicercaInCorso() { m_frm.impostaRicercaArticoloInCorso(false); }
    RicercaInCorso(const RicercaInCorso &) = delete;
    RicercaInCorso &operator=(const RicercaInCorso &) = delete;

private:
    documenti::FormDocumento &m_frm;
};

} // namespace

void CercaArticolo(int Modo, bool EsenteIva, qint64 IDListino, CampiDettaglio &frm, QWidget *genitore)
{
    // PerCodice searches the code field with kind 0; any other mode searches the description with
    // kind 3.
    const qint32 ID = Modo == PerCodice
                          ? modRicercaArticolo::RicercaArticolo(frm.testo(CampoDettaglio::CodiceArticolo), 0, genitore)
                          : modRicercaArticolo::RicercaArticolo(frm.testo(CampoDettaglio::Descrizione), 3, genitore);
    // -2, the pick list closed without a choice, ends quietly. -1, nothing found, is reported.
    if (ID == -2)
        return;
    if (ID == -1) {
        ui::messaggio(QStringLiteral("Nessun record trovato!"), ui::Icona::Informazione, QStringLiteral("Ricerca articolo"));
        return;
    }

    clsArticolo articolo;
    articolo.setDataBase(&modMain::ConnessioneDB());
    articolo.RichiamaArticolo(ID);

    frm.impostaTesto(CampoDettaglio::CodiceArticolo, articolo.CodiceMagazzino());
    frm.impostaIdArticolo(articolo.IDArticolo());
    frm.impostaTesto(CampoDettaglio::Descrizione, articolo.DescrizionePrincipale());
    frm.impostaTesto(CampoDettaglio::UnitaMisura, articolo.UnitaMisura());
    RichiamaPrezzoArticolo(ID, IDListino, frm);
    // An exempt customer's lines take the exempt item, whatever the article's own code.
    if (EsenteIva)
        selezionaVoceIva(frm, [&frm](int i) { return frm.testoVoceIva(i) == QLatin1String("E - 0%"); });
    else
        selezionaVoceIva(frm, [&frm, &articolo](int i) { return frm.idVoceIva(i) == articolo.IDCodiceIva(); });
    // The quantity starts at "1" and takes the focus.
    frm.impostaTesto(CampoDettaglio::Quantita, QStringLiteral("1"));
    frm.attiva(CampoDettaglio::Quantita);
}

void CercaArticoloDocumento(documenti::FormDocumento &frm, int Modo)
{
    // The flag stays up through the whole lookup, its message included, and drops when inCorso
    // goes out of scope.
    const RicercaInCorso inCorso(frm);
    CercaArticolo(Modo, frm.clienteEsenteIva(), frm.idListino(), frm, frm.finestra());
}

} // namespace modFunzioniComuni
