#pragma once
// The cancellation of an issued delivery note or Fatture row: finding it by its number key, and
// the writes that remove it. Each write is meant to run inside the caller's transaction; its lines
// and instalments go with the header (the schema's cascading relations), and no stock is given back.
#include "documents/data/ChiaveDocumento.h"

#include <optional>

namespace db {
class Connection;
}

namespace conversione {

struct DDTDaAnnullare {
    qint64 idBolla = 0;
    bool fatturata = false; // EmessaFattura "S": an invoice took it, it cannot be cancelled
};

struct FatturaDaAnnullare {
    qint64 idFattura = 0;
    bool daBolle = false; // RiferimentoBolla "S": made from delivery notes
};

// Nothing when no document has the key. Every row of Fatture is found whatever its kind (invoices,
// credit and debit notes share one number sequence). Database errors are thrown.
std::optional<DDTDaAnnullare> CercaDDTDaAnnullare(const documenti::ChiaveDocumento &chiave);
std::optional<FatturaDaAnnullare> CercaFatturaDaAnnullare(const documenti::ChiaveDocumento &chiave);

// Deletes the delivery note with its lines. Throws when it is no longer there or has been invoiced
// meanwhile (nothing is deleted then), and the database's errors.
void AnnullaDDT(db::Connection &connessione, qint64 idBolla);

// Deletes the Fatture row with its lines and instalments; `daBolle`: first its delivery notes are
// set back to not invoiced (no invoice number, empty invoice date) and its references removed.
// Throws when the row is no longer there, and the database's errors: the caller's transaction then
// undoes every write made so far.
void AnnullaFattura(db::Connection &connessione, qint64 idFattura, bool daBolle);

} // namespace conversione
