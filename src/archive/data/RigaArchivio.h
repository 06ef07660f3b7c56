#pragma once
// One document as the archive lists show it, and the columns they show it in. The values are
// kept as read and turned into text only for the rows a view paints.
#include "platform/money/Valuta.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace archivio {

struct RigaArchivio {
    qint64 id = 0;       // IDBolla or IDFattura
    bool flagS = false;  // EmessaFattura (delivery notes) or RiferimentoBolla (the others) is exactly "S"
    qint32 numero = 0;   // NumeroDocumento
    QString data;        // DataDocumento as stored (ISO)
    QString cliente;     // the all-documents list only
    Valuta imponibile;   // TotaleIvaEsclusa
    Valuta imposta;      // ImportoTotaleIVA
    QString causale;     // CausaleTrasporto (delivery notes)
    qint32 numeroFattura = 0; // the invoice that took a delivery note, 0 when none
    QString dataFattura;      // its date as stored

    // "sx" or "nx" followed by the ID: the first letter tells an invoiced delivery note, or an
    // invoice made from delivery notes.
    QString chiave() const;
    // The month (1 to 12) of the document's date, 0 when it has none.
    int mese() const;
};

// What a column shows of a row.
enum class CampoArchivio {
    Numero,
    Data,
    Cliente,
    Imponibile,
    Imposta,
    Causale,
    RiferimentoFattura,        // all-documents list: " " or "number - date"
    RiferimentoFatturaBreve,   // per-customer list: "-" or the number
};

struct ColonnaArchivio {
    QString intestazione;
    QString chiave;  // the column's key ("fNumero")
    int larghezza;   // twips
    bool aDestra;
    CampoArchivio campo;
};

// The columns of the all-documents list and of the per-customer list for a kind.
QList<ColonnaArchivio> colonneTutte(int tipo);
QList<ColonnaArchivio> colonnePerCliente(int tipo);

// The text of a row's cell.
QString testoCampo(const RigaArchivio &riga, CampoArchivio campo);

} // namespace archivio
