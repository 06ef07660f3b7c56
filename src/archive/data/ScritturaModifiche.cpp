/*
 * Holds the write steps shared by the saves of edited documents. Assegnazioni collects column
 * names and values in two parallel lists kept in the same order. AggiornaTestata turns them into
 * one UPDATE with a placeholder per column and the key bound last. SostituisciRighe deletes a
 * document's lines and writes the given ones; NumeroMemorizzato reads the header's number back;
 * ValidaModifiche runs the pre-save checks. Table and key names come from documenti::datiTipo for
 * the kind, so the same code serves each document table.
 */
#include "archive/data/ScritturaModifiche.h"

#include "documents/data/RegistrazioneDocumento.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/interaction/DialogService.h"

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
    // colonne and valori must grow together, because AggiornaTestata binds value i to the
    // placeholder of column i.
    colonne << colonna;
    valori.push_back(valore);
}

void Assegnazioni::aggiungiTestata(const documenti::TestataDocumento &testata, int numeroDettagli)
{
    aggiungi(QStringLiteral("DataDocumento"), testata.data);
    aggiungi(QStringLiteral("IDCliente"), qint64(testata.idCliente));
    aggiungi(QStringLiteral("ModalitaPagamento"), testata.modalitaPagamento);
    aggiungi(QStringLiteral("IDmodalitaPagamento"), testata.idModalitaPagamento);
    aggiungi(QStringLiteral("SpedizioneAMezzo"), testata.spedizioneAMezzo);
    aggiungi(QStringLiteral("Porto"), testata.porto);
    aggiungi(QStringLiteral("Peso"), testata.peso);
    aggiungi(QStringLiteral("Vettore"), testata.vettore);
    aggiungi(QStringLiteral("ColliAspetto"), testata.colliAspetto);
    aggiungi(QStringLiteral("ColliNumero"), testata.colliNumero);
    aggiungi(QStringLiteral("Sconto"), testata.sconto);
    aggiungi(QStringLiteral("IDDestinazione"), testata.idDestinazione);
    // NumeroDettagli belongs to the header block, so a price-only save keeps the stored count.
    aggiungi(QStringLiteral("NumeroDettagli"), numeroDettagli);
}

void Assegnazioni::aggiungiTotali(const TotaliModificati &totali)
{
    // Amounts are rounded to the cent before binding.
    aggiungi(QStringLiteral("TotaleDocumento"), totali.totaleDocumento.arrotondataAlCentesimo());
    // The VAT group columns and their values arrive as two separate lists. They line up with each
    // other only if ColonneRiepilogoIva and ValoriRiepilogoIva give the same count in the same
    // order.
    colonne << documenti::ColonneRiepilogoIva();
    for (db::Parametro &valore : documenti::ValoriRiepilogoIva(totali.riepilogo))
        valori.push_back(std::move(valore));
    aggiungi(QStringLiteral("ImportoTotaleIva"), totali.importoTotaleIva.arrotondataAlCentesimo());
    aggiungi(QStringLiteral("TotaleIvaEsclusa"), totali.totaleIvaEsclusa.arrotondataAlCentesimo());
    aggiungi(QStringLiteral("NoteGeneriche"), totali.noteGeneriche);
    aggiungi(QStringLiteral("NoteEsenzioneIVA"), totali.noteEsenzioneIva);
}

bool ValidaModifiche(const documenti::TestataDocumento &testata, int numeroDettagli, const QString &nessunArticolo,
                     const QString &titolo, QWidget *genitore)
{
    QString errore;
    // The customer check comes first, so a document with neither customer nor lines reports only
    // the customer. Any ID of zero or below counts as no customer.
    if (testata.idCliente <= 0)
        errore = QStringLiteral("Attenzione, non sono stati indicati i dati del cliente!");
    else if (numeroDettagli == 0)
        errore = nessunArticolo;
    if (errore.isEmpty())
        return true;
    // An information box with one Ok button; the caller gets false and writes nothing.
    ui::messaggio(errore, ui::Icona::Informazione, titolo, ui::Pulsanti::Ok, genitore);
    return false;
}

void AggiornaTestata(db::Connection &connessione, documenti::TipoDocumento tipo, qint64 id, const Assegnazioni &campi)
{
    QStringList assegnazioni;
    for (const QString &colonna : campi.colonne)
        assegnazioni << colonna + QStringLiteral(" = ?");
    // Table and column names go into the SQL text and only values are bound. For the columns
    // DataDocumento and Peso the text is UPDATE <table> SET DataDocumento = ?, Peso = ? WHERE
    // <key> = ?.
    auto query = connessione.prepara(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                         .arg(documenti::datiTipo(tipo).tabellaTestata,
                                              assegnazioni.join(QStringLiteral(", ")), chiave(tipo)));
    for (std::size_t i = 0; i < campi.valori.size(); ++i)
        query.bind(int(i) + 1, campi.valori[i]);
    // The key takes the placeholder after the last value: with 20 values it is bound at position
    // 21.
    query.bind(int(campi.valori.size()) + 1, id);
    // Exactly one row must change. Zero, a row deleted meanwhile, throws; so would any other
    // count.
    if (query.esegui() != 1)
        throw Errore(NessunRecord, QStringLiteral("Il documento non esiste piu' nell'archivio."));
}

void SostituisciRighe(db::Connection &connessione, documenti::TipoDocumento tipo, qint64 id,
                      const std::vector<documenti::RigaDettaglio> &righe)
{
    const documenti::DatiTipoDocumento &dati = documenti::datiTipo(tipo);
    // The old lines are deleted before ScriviRighe runs, so it writes into an empty set for this
    // id.
    connessione.esegui(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(dati.tabellaDettagli, chiave(tipo)), {id});
    documenti::ScriviRighe(connessione, dati, righe, id);
}

qint32 NumeroMemorizzato(db::Connection &connessione, documenti::TipoDocumento tipo, qint64 id)
{
    auto query = connessione.prepara(QStringLiteral("SELECT NumeroDocumento FROM %1 WHERE %2 = ?")
                                         .arg(documenti::datiTipo(tipo).tabellaTestata, chiave(tipo)));
    query.bindTutti({id});
    // A header row that is no longer there gives 0 rather than an error.
    return query.next() ? qint32(query.intero(0)) : 0;
}

} // namespace archivio
