#include "archive/data/DDTEsistente.h"

#include "archive/data/FatturaEsistente.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"

namespace archivio {

documenti::CausaleBolla DDTEsistente::causale() const
{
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
        b.data = q.data(QStringLiteral("DataDocumento"));
        b.idCliente = qint32(q.intero(QStringLiteral("IDCliente")));
        b.idDestinazione = q.intero(QStringLiteral("IDDestinazione"));
        b.modalitaPagamento = q.testo(QStringLiteral("ModalitaPagamento"));
        b.idModalitaPagamento = q.intero(QStringLiteral("IDmodalitaPagamento"));
        b.spedizioneAMezzo = q.testo(QStringLiteral("SpedizioneAMezzo"));
        b.porto = q.testo(QStringLiteral("Porto"));
        b.vettore = q.testo(QStringLiteral("Vettore"));
        b.peso = q.testo(QStringLiteral("Peso"));
        b.colliAspetto = q.testo(QStringLiteral("ColliAspetto"));
        b.colliNumero = q.intero(QStringLiteral("ColliNumero"));
        b.sconto = q.reale(QStringLiteral("Sconto"));
        b.tipo = q.testo(QStringLiteral("Tipo"));
        b.causaleTrasporto = q.testo(QStringLiteral("CausaleTrasporto"));
        b.noteGeneriche = q.testo(QStringLiteral("NoteGeneriche"));
        b.noteEsenzioneIva = q.testo(QStringLiteral("NoteEsenzioneIVA"));
        b.fatturata = q.testo(QStringLiteral("EmessaFattura")) == QLatin1String("S");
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
