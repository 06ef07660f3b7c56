#pragma once
// What the saves of the editors share: a header row rewritten in place from a list of columns, and
// the document's lines replaced by the ones of the list.
#include "documents/data/TestataDocumento.h"
#include "documents/data/RigaDettaglio.h"
#include "documents/data/TipoDocumento.h"
#include "documents/data/clsCalcoli.h"
#include "platform/db/Parametro.h"
#include "platform/money/Valuta.h"

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace db {
class Connection;
}

namespace archivio {

// The totals, VAT groups and notes every edited document writes back.
struct TotaliModificati {
    Valuta totaleDocumento;
    Valuta importoTotaleIva;
    Valuta totaleIvaEsclusa;
    documenti::RiepilogoIva riepilogo{};
    QString noteGeneriche;
    QString noteEsenzioneIva;
};

// Columns and their values for one UPDATE.
struct Assegnazioni {
    QStringList colonne;
    std::vector<db::Parametro> valori;

    void aggiungi(const QString &colonna, const db::Parametro &valore);
    // The header fields, from the date to the general discount, and NumeroDettagli.
    void aggiungiTestata(const documenti::TestataDocumento &testata, int numeroDettagli);
    // TotaleDocumento, the five VAT groups, ImportoTotaleIva, TotaleIvaEsclusa and the two notes.
    void aggiungiTotali(const TotaliModificati &totali);
};

// The two checks before an edited document is saved, in order: a customer, then at least one
// article line. The first failing one is shown with `nessunArticolo` as its text for the second.
bool ValidaModifiche(const documenti::TestataDocumento &testata, int numeroDettagli, const QString &nessunArticolo,
                     const QString &titolo, QWidget *genitore);

// Rewrites the header row `id` of the kind's header table; a row that is no longer there is an error.
void AggiornaTestata(db::Connection &connessione, documenti::TipoDocumento tipo, qint64 id, const Assegnazioni &campi);

// Deletes the document's lines and writes the list's in their order (new IDRiga values).
void SostituisciRighe(db::Connection &connessione, documenti::TipoDocumento tipo, qint64 id,
                      const std::vector<documenti::RigaDettaglio> &righe);

// The stored number of the header row `id`.
qint32 NumeroMemorizzato(db::Connection &connessione, documenti::TipoDocumento tipo, qint64 id);

} // namespace archivio
