/*
 * Checks, computes, fills and clears the fields of a document line through the CampiDettaglio
 * interface, reading each field as text and writing texts back. CalcolaTotaleRiga raises the
 * window's computing flag through a scoped guard for its whole run, so the fields' handlers can
 * tell its own writes from the user's. ValidaDettaglio runs the same CalcoloRiga computation only
 * so that an out-of-range total throws before the VAT check. Every refusal is shown with the
 * information icon and puts the focus on the faulty field.
 */
#include "documents/data/FunzioniDettaglio.h"

#include "articles/data/PrezziArticolo.h"
#include "core/data/modFunzioniComuni.h"
#include "core/data/modMain.h"
#include "documents/data/ElencoDettagli.h"
#include "documents/data/TestiDettaglio.h"
#include "platform/Errore.h"
#include "platform/db/DbError.h"
#include "platform/interaction/DialogService.h"
#include "platform/money/CalcoloRiga.h"

#include <set>

using documenti::CampiDettaglio;
using documenti::CampoDettaglio;

namespace modFunzioniComuni {

namespace {

// Shows the message, moves the focus to the offending field and yields false, so each check in
// ValidaDettaglio can refuse with a single return.
bool rifiuta(CampiDettaglio &frm, const QString &testo, CampoDettaglio campo, const QString &titolo)
{
    ui::messaggio(testo, ui::Icona::Informazione, titolo);
    frm.attiva(campo);
    return false;
}

// The flag the fields' handlers look at, down again however the computation ends.
class CalcoloInCorso
{
public:
    // The flag goes up on construction and down in the destructor, so an exception rethrown by
    // CalcolaTotaleRiga still lowers it.
    explicit CalcoloInCorso(CampiDettaglio &frm) : m_frm(frm) { m_frm.impostaCalcoloInCorso(true); }
    ~CalcoloInCorso() { m_frm.impostaCalcoloInCorso(false); }
    // Copying is forbidden: a copy's destructor would lower the flag while the original guard
    // still holds it.
    CalcoloInCorso(const CalcoloInCorso &) = delete;
    CalcoloInCorso &operator=(const CalcoloInCorso &) = delete;

private:
    CampiDettaglio &m_frm;
};

// FormattaImporto takes a QVariant, so the amount is wrapped and the formatted value read back as
// text.
QString testoImporto(Valuta importo)
{
    return FormattaImporto(QVariant::fromValue(importo)).toString();
}

} // namespace

bool ValidaDettaglio(CampiDettaglio &frm, const QString &Titolo)
{
    if (frm.testo(CampoDettaglio::CodiceArticolo).trimmed().isEmpty())
        return rifiuta(frm, QStringLiteral("Attenzione! Codice articolo non indicato!"), CampoDettaglio::CodiceArticolo, Titolo);
    if (frm.testo(CampoDettaglio::Descrizione).trimmed().isEmpty())
        return rifiuta(frm, QStringLiteral("Attenzione! Descrizione articolo non indicata!"), CampoDettaglio::Descrizione, Titolo);
    if (frm.testo(CampoDettaglio::UnitaMisura).trimmed().isEmpty())
        return rifiuta(frm, QStringLiteral("Attenzione! Unita di misura non indicata!"), CampoDettaglio::UnitaMisura, Titolo);
    // The raw text is kept because the message quotes what the user typed.
    const QString testoQuantita = frm.testo(CampoDettaglio::Quantita);
    const auto quantita = documenti::LeggiQuantita(testoQuantita);
    if (!quantita || quantita->millesimi() == 0) // a negative quantity (a return) passes
        return rifiuta(frm, documenti::MessaggioNumeroErrato(QStringLiteral("Attenzione! Quantita' articolo errata!"),
                                                             testoQuantita),
                       CampoDettaglio::Quantita, Titolo);
    // An empty price is written back into the field as "0", so the line passes with a zero price
    // and the field shows it.
    if (frm.testo(CampoDettaglio::Prezzo).trimmed().isEmpty())
        frm.impostaTesto(CampoDettaglio::Prezzo, QStringLiteral("0"));
    const QString testoPrezzo = frm.testo(CampoDettaglio::Prezzo).trimmed();
    const auto prezzo = LeggiImporto(testoPrezzo);
    if (!prezzo)
        return rifiuta(frm, documenti::MessaggioNumeroErrato(QStringLiteral("Attenzione! Prezzo articolo errato!"), testoPrezzo),
                       CampoDettaglio::Prezzo, Titolo);
    // A line whose total is beyond the range of an amount is refused with error 6, whatever the
    // total field shows.
    CalcoloRiga::Documento(*prezzo, *quantita, frm.scontiInVigore());
    // The VAT check comes after the total computation: a line with both faults throws rather than
    // showing the VAT message.
    if (frm.voceIvaSelezionata() < 0)
        return rifiuta(frm, QStringLiteral("Attenzione! Codice iva non indicato!"), CampoDettaglio::Iva, Titolo);
    return true;
}

bool VerificaRigaDescrittiva(const CampiDettaglio &frm)
{
    const QString codice = frm.testo(CampoDettaglio::CodiceArticolo).toUpper();
    return (codice == QLatin1String("***") || codice == QLatin1String("***F") || codice == QLatin1String("***D")) &&
           !frm.testo(CampoDettaglio::Descrizione).trimmed().isEmpty();
}

bool VerificaNumeroCodiciIva(qint64 IDCodiceIva, const CampiDettaglio &frm, const documenti::ElencoDettagli &lvwDettagli)
{
    const auto &righe = lvwDettagli.righe();
    // A document with no lines can take any code.
    if (righe.empty())
        return false;
    std::set<qint64> inUso;
    for (const auto &riga : righe)
        inUso.insert(riga.idCodiceIva);
    // A code already used by a line adds no new code, so the line is accepted whatever the count.
    if (inUso.count(IDCodiceIva))
        return false;
    // Codes counted through the combo's items: a line whose VAT item has left the combo is not counted.
    int codici = 0;
    for (int i = 0; i < frm.numeroVociIva(); ++i)
        if (inUso.count(frm.idVoceIva(i)))
            ++codici;
    // Five distinct codes already in use means the new one would be the sixth. Example: lines
    // using codes 3, 7, 8, 9 and 12, all listed in the combo, give codici 5 and the new code is
    // refused; with only four of them in the combo the count is 4 and it passes.
    if (codici < 5)
        return false;
    ui::messaggio(QStringLiteral("Attenzione! Impossibile aggiungere questo articolo a causa di un numero troppo elevato "
                                 "di codici IVA differenti!"),
                  ui::Icona::Informazione, QStringLiteral("CODICE IVA"));
    return true;
}

void RichiamaPrezzoArticolo(qint64 IDArticolo, qint64 IDListino, CampiDettaglio &frm)
{
    try {
        auto riga = modMain::ConnessioneDB().prepara(
            QStringLiteral("SELECT Prezzo FROM ListiniPrezzi WHERE IDArticolo = ? AND IDListino = ?"));
        riga.bindTutti({IDArticolo, IDListino});
        // No row for the article in that list writes "0,00"; a found price is formatted with
        // ModelloPrezzo.
        frm.impostaTesto(CampoDettaglio::Prezzo,
                         riga.next() ? FormattaConModello(riga.valuta(0), ModelloPrezzo) : QStringLiteral("0,00"));
    } catch (const Errore &errore) {
        // NessunRecord is treated like an empty result; any other error is only shown, not
        // rethrown, and the price field keeps its text.
        if (errore.numero() == db::NessunRecord) {
            frm.impostaTesto(CampoDettaglio::Prezzo, QStringLiteral("0,00"));
            return;
        }
        // This routine's box names the routine before the module.
        ui::messaggio(QStringLiteral("Si e' verificato il seguente errore: \n%1 - %2\nRoutine: RichiamaPrezzoArticolo\n"
                                     "Modulo: modFunzioniComuni")
                          .arg(errore.numero())
                          .arg(errore.descrizione()),
                      ui::Icona::Critica, QStringLiteral("Errore - Quorvel"));
    }
}

void PulisciCampiDettaglio(CampiDettaglio &frm)
{
    // Resetting to ArticoloDigitato detaches the fields from any article found by a search.
    frm.impostaIdArticolo(documenti::RigaDettaglio::ArticoloDigitato);
    for (CampoDettaglio campo : {CampoDettaglio::Descrizione, CampoDettaglio::Quantita, CampoDettaglio::Prezzo,
                                 CampoDettaglio::PrezzoScontato, CampoDettaglio::UnitaMisura, CampoDettaglio::TotaleRiga})
        frm.impostaTesto(campo, QString());
    // Index -1 leaves no VAT item selected, which ValidaDettaglio refuses until one is chosen.
    frm.selezionaVoceIva(-1);
}

void CalcolaTotaleRiga(CampiDettaglio &frm)
{
    // Held for the whole function, through the early returns and the rethrow.
    const CalcoloInCorso inCorso(frm);
    const QString testoQuantita = frm.testo(CampoDettaglio::Quantita).trimmed();
    // Only the exact text "0" takes this shortcut; a text such as "0,0" goes through the
    // computation.
    if (testoQuantita.isEmpty() || testoQuantita == QLatin1String("0")) {
        frm.impostaTesto(CampoDettaglio::TotaleRiga, QStringLiteral("0"));
        frm.impostaTesto(CampoDettaglio::PrezzoScontato, QStringLiteral("0"));
        return;
    }
    // Nothing to multiply yet while a quantity is half typed: the total stays empty, with no message.
    const auto quantita = documenti::LeggiQuantita(testoQuantita);
    const QString testoPrezzo = frm.testo(CampoDettaglio::Prezzo).trimmed();
    if (testoPrezzo.isEmpty() || testoPrezzo == QLatin1String("0")) {
        frm.impostaTesto(CampoDettaglio::PrezzoScontato, QStringLiteral("0"));
        // With a zero price the total is "0" when the quantity reads, and empty for a half-typed
        // one such as "-".
        frm.impostaTesto(CampoDettaglio::TotaleRiga, quantita ? QStringLiteral("0") : QString());
        return;
    }
    // An unreadable price counts as 0; the price is taken to the cent before the discounts.
    const Valuta prezzo = LeggiImporto(testoPrezzo).value_or(Valuta());
    CalcoloRiga::Risultato riga;
    try {
        // An unreadable quantity is computed as a default Quantita, so the discounted price still
        // shows; its total is left empty below.
        riga = CalcoloRiga::Documento(prezzo, quantita.value_or(Quantita()), frm.scontiInVigore());
    } catch (const Errore &) {
        // No total is better than the previous keystroke's: the line cannot be added with it.
        frm.impostaTesto(CampoDettaglio::PrezzoScontato, QString());
        frm.impostaTesto(CampoDettaglio::TotaleRiga, QString());
        throw;
    }
    frm.impostaTesto(CampoDettaglio::PrezzoScontato, testoImporto(riga.prezzoScontato));
    frm.impostaTesto(CampoDettaglio::TotaleRiga, quantita ? testoImporto(riga.totale) : QString());
}

} // namespace modFunzioniComuni
