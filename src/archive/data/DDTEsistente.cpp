/*
 * Loads a stored delivery note for its editor. One query reads the header row by number, year and
 * register, and a second reads its lines by the IDBolla the first one found. RigaMemorizzata,
 * which the invoice loader also uses, converts each line.
 */
#include "archive/data/DDTEsistente.h"

#include "archive/data/FatturaEsistente.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"

namespace archivio {

documenti::CausaleBolla DDTEsistente::causale() const
{
    // daTipo gives nothing for an unknown letter, and then the default CausaleBolla is used.
    return documenti::CausaleBolla::daTipo(tipo, causaleTrasporto).value_or(documenti::CausaleBolla());
}

DDTEsistente CaricaDDTEsistente(const documenti::ChiaveDocumento &chiave)
{
    db::Connection &connessione = modMain::ConnessioneDB();
    DDTEsistente b;
    b.chiave = chiave;
    {
        auto q = connessione.prepara(QStringLiteral("SELECT * FROM Bolle WHERE NumeroDocumento = ? AND AnnoDocumento = ? "
                                                    "AND NumeroRegistro = ? ORDER BY IDBolla LIMIT 1"));
        q.bindTutti({qint64(chiave.numero), chiave.anno, chiave.registro});
        if (!q.next())
            throw Errore(3021, QStringLiteral("Il documento di trasporto n. %1 non esiste.").arg(chiave.numero));
        b.idBolla = q.intero(QStringLiteral("IDBolla"));
        b.testata = documenti::LeggiTestata(q);
        b.tipo = q.testo(QStringLiteral("Tipo"));
        b.causaleTrasporto = q.testo(QStringLiteral("CausaleTrasporto"));
        b.noteGeneriche = q.testo(QStringLiteral("NoteGeneriche"));
        b.noteEsenzioneIva = q.testo(QStringLiteral("NoteEsenzioneIVA"));
        b.fatturata = q.testo(QStringLiteral("EmessaFattura")) == QLatin1String("S");
        // Number and date are read only for an invoiced note; otherwise they stay 0 and a null
        // date.
        if (b.fatturata) {
            b.numeroFattura = qint32(q.intero(QStringLiteral("NumeroFattura")));
            b.dataFattura = q.data(QStringLiteral("DataFattura"));
        }
    }
    auto q = connessione.prepara(QStringLiteral("SELECT * FROM Bolle_Dettagli WHERE IDBolla = ? ORDER BY IDRiga"));
    q.bindTutti({b.idBolla});
    while (q.next())
        b.righe.push_back(RigaMemorizzata(q));
    return b;
}

} // namespace archivio
