#pragma once
// A stored invoice (also deferred invoice, credit and debit note) or pro-forma as its editor
// opens it: the header fields the editor shows, its lines keyed by their IDRiga, its instalments
// and, for a deferred invoice, the delivery notes it was made from.
#include "documents/data/TestataDocumento.h"
#include "documents/data/ChiaveDocumento.h"
#include "documents/data/RigaDettaglio.h"
#include "documents/data/Scadenze.h"

#include <QDate>
#include <QString>
#include <vector>

namespace db {
class Query;
}

namespace archivio {

// A stored line of any line table as the line list holds it: keyed "r" or "c" and its IDRiga.
documenti::RigaDettaglio RigaMemorizzata(const db::Query &riga);

// An instalment as stored, with what only the schedule window writes.
struct ScadenzaMemorizzata {
    documenti::Scadenza scadenza;
    QString descrizione;
};

struct DDTCollegato {
    qint64 idBolla = 0;
    qint32 numero = 0;
    QDate data;
    QString causale;
};

struct FatturaEsistente {
    bool proforma = false;
    qint64 idFattura = 0;
    documenti::ChiaveDocumento chiave;
    int tipoDocumento = 0;         // the stored kind (Fatture only; 0 for a pro-forma)
    bool daBolle = false;          // RiferimentoBolla "S": made from delivery notes
    documenti::TestataDocumento testata;
    QString causaleTrasporto;
    QString noteGeneriche;
    QString noteEsenzioneIva;
    int numeroDettagli = 0;
    // Article lines keyed "r" and descriptive lines "c", each followed by its IDRiga, in IDRiga order.
    std::vector<documenti::RigaDettaglio> righe;
    // In due-date order; none for a pro-forma.
    std::vector<ScadenzaMemorizzata> scadenze;

    std::vector<documenti::Scadenza> soloScadenze() const;
};

// The header table of an editor: "Proforma" or "Fatture".
QString TabellaDocumento(bool proforma);

// The document with that number, working year and register. Throws Errore when no document has the
// key, and the database's errors.
FatturaEsistente CaricaFatturaEsistente(bool proforma, const documenti::ChiaveDocumento &chiave);

// The delivery notes a deferred invoice was made from, in the order of their numbers.
std::vector<DDTCollegato> CaricaDDTCollegati(qint64 idFattura);

} // namespace archivio
