/*
 * Saves an edited delivery note. The checks run first, outside any transaction. Then a single
 * transaction refuses an invoiced note, rewrites the header, replaces the lines and reads back the
 * stored number as the result. The title, module and routine strings go to the validation and
 * transaction helpers.
 */
#include "archive/data/RegistraModificheDDT.h"

#include "core/data/modMain.h"
#include "documents/data/ScritturaInTransazione.h"
#include "documents/data/RegistrazioneDocumento.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/Transazione.h"

namespace archivio {

namespace {

const QString TitoloDDT = QStringLiteral("Gestione D.D.T.");
const QString ModuloDDT = QStringLiteral("frmModificaDDT");
const QString RoutineDDT = QStringLiteral("RegistraModificheDocumento");
constexpr auto Bolla = documenti::TipoDocumento::Bolla;

Assegnazioni campiTestata(const ModificheDDT &d)
{
    Assegnazioni campi;
    // The header fields together with the article line count, then the recomputed totals.
    campi.aggiungiTestata(d.testata, d.numeroDettagli);
    campi.aggiungiTotali(d.totali);
    return campi;
}

// An invoice built on the note: its lines and totals would no longer match.
void rifiutaSeFatturata(db::Connection &connessione, qint64 idBolla)
{
    auto q = connessione.prepara(QStringLiteral("SELECT EmessaFattura FROM Bolle WHERE IDBolla = ?"));
    q.bindTutti({idBolla});
    // A missing row gives no result here, so it raises no error.
    if (q.next() && q.testo(0) == QLatin1String("S"))
        throw Errore(5, QStringLiteral("Il documento di trasporto e' gia' stato fatturato e non puo' essere modificato."));
}

} // namespace

bool ValidaDDT(const ModificheDDT &documento, QWidget *genitore)
{
    return ValidaModifiche(documento.testata, documento.numeroDettagli,
                           QStringLiteral("Attenzione, non e' stato indicato nessun articolo!"), TitoloDDT, genitore);
}

std::optional<qint32> RegistraModificheDDT(const ModificheDDT &documento, QWidget *genitore)
{
    // A refused check returns before any transaction is opened.
    if (!ValidaDDT(documento, genitore))
        return std::nullopt;
    return documenti::ScriviInTransazione(
        modMain::ConnessioneDB(),
        [&documento](db::Connection &connessione) {
            // The refusal comes first in the transaction, so it throws before anything has been
            // written.
            rifiutaSeFatturata(connessione, documento.idBolla);
            AggiornaTestata(connessione, Bolla, documento.idBolla, campiTestata(documento));
            SostituisciRighe(connessione, Bolla, documento.idBolla, documento.righe);
            // The number is read back inside the same transaction, after the writes.
            return NumeroMemorizzato(connessione, Bolla, documento.idBolla);
        },
        RoutineDDT, ModuloDDT, genitore);
}

} // namespace archivio
