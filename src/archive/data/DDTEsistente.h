#pragma once
// A stored delivery note as its editor opens it: the header fields the editor shows, the invoice
// that took it, if any, and its lines keyed by their IDRiga.
#include "documents/data/TestataDocumento.h"
#include "documents/data/CausaleBolla.h"
#include "documents/data/ChiaveDocumento.h"
#include "documents/data/RigaDettaglio.h"

#include <QDate>
#include <QString>
#include <vector>

namespace archivio {

struct DDTEsistente {
    qint64 idBolla = 0;
    documenti::ChiaveDocumento chiave;
    documenti::TestataDocumento testata;
    QString tipo;             // the reason's letter as stored
    QString causaleTrasporto; // and its text
    QString noteGeneriche;
    QString noteEsenzioneIva;
    // EmessaFattura "S": an invoice took the note; its number and date.
    bool fatturata = false;
    qint32 numeroFattura = 0;
    QDate dataFattura;
    std::vector<documenti::RigaDettaglio> righe;

    // The option the stored letter selects: "V", "R", "C", "W" or "A" exactly, anything else Vendita.
    documenti::CausaleBolla causale() const;
};

// The delivery note with that number, working year and register. Throws Errore when none has the key,
// and the database's errors.
DDTEsistente CaricaDDTEsistente(const documenti::ChiaveDocumento &chiave);

} // namespace archivio
