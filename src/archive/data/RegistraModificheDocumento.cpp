/*
 * Saves an edited invoice or pro-forma. RegistraModificheDocumento first validates the document.
 * Then, inside one ScriviInTransazione call, it rewrites the header row, replaces the lines,
 * replaces the instalments of an invoice whose schedule was given, and reads back the stored
 * number. The proforma flag picks the tables for every step through tipoTabella. campiTestata
 * builds the header columns and drops the first block on a price-only save. Instalment
 * descriptions are taken from the stored instalments, matched by due date.
 */
#include "archive/data/RegistraModificheDocumento.h"

#include "archive/data/ScritturaModifiche.h"
#include "core/data/modMain.h"
#include "documents/data/ScritturaInTransazione.h"
#include "documents/data/RegistrazioneDocumento.h"
#include "documents/data/TipoDocumento.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/Transazione.h"

#include <QStringList>

namespace archivio {

namespace {

// Titolo is the caption of the validation message; Modulo and Routine are only handed to
// ScriviInTransazione together with the window.
const QString Titolo = QStringLiteral("Gestione Fattura");
const QString Modulo = QStringLiteral("frmModificaFattura");
const QString Routine = QStringLiteral("RegistraModificheDocumento");

documenti::TipoDocumento tipoTabella(bool proforma)
{
    return proforma ? documenti::TipoDocumento::Proforma : documenti::TipoDocumento::Fattura;
}

// A price-only save assigns just the totals, VAT groups and notes, so date, customer, transport
// fields, NumeroDettagli and CausaleTrasporto keep their stored values. A full edit puts the
// header block first and the totals after it.
Assegnazioni campiTestata(const ModificheDocumento &d)
{
    Assegnazioni campi;
    if (!d.soloPrezzi) {
        campi.aggiungiTestata(d.testata, d.numeroDettagli);
        campi.aggiungi(QStringLiteral("CausaleTrasporto"), d.causaleTrasporto);
    }
    campi.aggiungiTotali(d.totali);
    return campi;
}

// The description the schedule window gave the stored instalment with the same due date, each
// stored instalment lending its description once.
QString descrizionePer(const documenti::Scadenza &scadenza, const std::vector<ScadenzaMemorizzata> &memorizzate,
                       std::vector<bool> &usate)
{
    // First free match wins. With two stored instalments both due 31/03, described A and B, the
    // first new row due 31/03 takes A and the second takes B. A third row with that date gets an
    // empty string.
    for (std::size_t i = 0; i < memorizzate.size(); ++i)
        if (!usate[i] && memorizzate[i].scadenza.data == scadenza.data) {
            usate[i] = true;
            return memorizzate[i].descrizione;
        }
    return {};
}

void scriviScadenze(db::Connection &connessione, const ModificheDocumento &d)
{
    // Pro-formas have no schedule here. When no schedule is given, the stored instalments are not
    // touched at all.
    if (d.proforma || !d.scadenze)
        return;
    // Delete then insert replaces the whole schedule. Because it runs inside the caller's
    // transaction, a failing insert leaves the old rows in place.
    connessione.esegui(QStringLiteral("DELETE FROM Scadenzario WHERE IDDocumento = ?"), {d.idFattura});
    auto query = connessione.prepara(QStringLiteral(
        "INSERT INTO Scadenzario (IDDocumento, IDRegistro, Saldato, Scadenza, avere, dare, Data_Pagamento, Descrizione) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    // One flag per stored instalment, shared across the whole loop, so each description is lent at
    // most once.
    std::vector<bool> usate(d.scadenzeMemorizzate.size(), false);
    for (const documenti::Scadenza &scadenza : *d.scadenze) {
        // A row whose due date was emptied is not an instalment.
        if (!scadenza.data.isValid())
            continue;
        const QString descrizione = descrizionePer(scadenza, d.scadenzeMemorizzate, usate);
        // The bind order follows the INSERT column list. An instalment that matched no description
        // stores NULL rather than an empty text.
        query.bindTutti({d.idFattura, d.registro, scadenza.saldato, scadenza.data, scadenza.avere, scadenza.dare,
                         scadenza.dataPagamento, descrizione.isEmpty() ? db::Parametro(std::nullopt)
                                                                       : db::Parametro(descrizione)});
        query.esegui();
        query.riavvolgi();
    }
}

} // namespace

bool ValidaDocumento(const ModificheDocumento &documento, QWidget *genitore)
{
    return ValidaModifiche(documento.testata, documento.numeroDettagli,
                           QStringLiteral("Attenzione, non sono e' stato indicato nessun articolo!"), Titolo, genitore);
}

std::optional<qint32> RegistraModificheDocumento(const ModificheDocumento &documento, QWidget *genitore)
{
    // The checks run before any transaction opens, so a refused document writes nothing.
    // ValidaModifiche has already shown the message.
    if (!ValidaDocumento(documento, genitore))
        return std::nullopt;

    return documenti::ScriviInTransazione(
        modMain::ConnessioneDB(),
        [&documento](db::Connection &connessione) {
            const documenti::TipoDocumento tipo = tipoTabella(documento.proforma);
            // The header goes first. AggiornaTestata throws when the row is gone, which stops the
            // lambda before the lines or instalments are replaced.
            AggiornaTestata(connessione, tipo, documento.idFattura, campiTestata(documento));
            SostituisciRighe(connessione, tipo, documento.idFattura, documento.righe);
            scriviScadenze(connessione, documento);
            // Read after the writes, in the same transaction. NumeroDocumento is not among the
            // assigned columns, so this is the number already stored. A missing row would give 0,
            // but AggiornaTestata throws before that can happen.
            return NumeroMemorizzato(connessione, tipo, documento.idFattura);
        },
        Routine, Modulo, genitore);
}

} // namespace archivio
