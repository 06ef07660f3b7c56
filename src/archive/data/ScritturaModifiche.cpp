#include "archive/data/ScritturaModifiche.h"

#include "documents/data/RegistrazioneDocumento.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"

namespace archivio {

namespace {

// The number the program has always reported for a record that is not there.
constexpr int NessunRecord = 3021;

// The key column of a kind's header and line tables.
QString chiave(documenti::TipoDocumento tipo)
{
    return documenti::datiTipo(tipo).colonnaCollegamento;
}

} // namespace

void Assegnazioni::aggiungi(const QString &colonna, const db::Parametro &valore)
{
    colonne << colonna;
    valori.push_back(valore);
}

void Assegnazioni::aggiungiTotali(const TotaliModificati &totali)
{
    aggiungi(QStringLiteral("TotaleDocumento"), totali.totaleDocumento.arrotondataAlCentesimo());
    colonne << documenti::ColonneRiepilogoIva();
    for (db::Parametro &valore : documenti::ValoriRiepilogoIva(totali.riepilogo))
        valori.push_back(std::move(valore));
    aggiungi(QStringLiteral("ImportoTotaleIva"), totali.importoTotaleIva.arrotondataAlCentesimo());
    aggiungi(QStringLiteral("TotaleIvaEsclusa"), totali.totaleIvaEsclusa.arrotondataAlCentesimo());
    aggiungi(QStringLiteral("NoteGeneriche"), totali.noteGeneriche);
    aggiungi(QStringLiteral("NoteEsenzioneIVA"), totali.noteEsenzioneIva);
}

void AggiornaTestata(db::Connection &connessione, documenti::TipoDocumento tipo, qint64 id, const Assegnazioni &campi)
{
    QStringList assegnazioni;
    for (const QString &colonna : campi.colonne)
        assegnazioni << colonna + QStringLiteral(" = ?");
    auto query = connessione.prepara(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                         .arg(documenti::datiTipo(tipo).tabellaTestata,
                                              assegnazioni.join(QStringLiteral(", ")), chiave(tipo)));
    for (std::size_t i = 0; i < campi.valori.size(); ++i)
        query.bind(int(i) + 1, campi.valori[i]);
    query.bind(int(campi.valori.size()) + 1, id);
    if (query.esegui() != 1)
        throw Errore(NessunRecord, QStringLiteral("Il documento non esiste piu' nell'archivio."));
}

void SostituisciRighe(db::Connection &connessione, documenti::TipoDocumento tipo, qint64 id,
                      const std::vector<documenti::RigaDettaglio> &righe)
{
    const documenti::DatiTipoDocumento &dati = documenti::datiTipo(tipo);
    connessione.esegui(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(dati.tabellaDettagli, chiave(tipo)), {id});
    documenti::ScriviRighe(connessione, dati, righe, id);
}

qint32 NumeroMemorizzato(db::Connection &connessione, documenti::TipoDocumento tipo, qint64 id)
{
    auto query = connessione.prepara(QStringLiteral("SELECT NumeroDocumento FROM %1 WHERE %2 = ?")
                                         .arg(documenti::datiTipo(tipo).tabellaTestata, chiave(tipo)));
    query.bindTutti({id});
    return query.next() ? qint32(query.intero(0)) : 0;
}

} // namespace archivio
