/*
 * Loads a stored invoice or pro-forma for its editor in up to three queries: the header row by
 * number, year and register, its lines by the IDFattura found, and, for invoices only, its
 * instalments from Scadenzario. The line table is the header table's name followed by "_Dettagli".
 * RigaMemorizzata turns any stored line row into an editor line and is also used by the delivery
 * note loader.
 */
#include "archive/data/FatturaEsistente.h"

#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"

namespace archivio {

namespace {

// The number the program has always reported for a record that is not there.
constexpr int NessunRecord = 3021;

} // namespace

documenti::RigaDettaglio RigaMemorizzata(const db::Query &q)
{
    documenti::RigaDettaglio riga;
    riga.idArticolo = q.intero(QStringLiteral("IDArticolo"));
    const bool descrittiva = riga.idArticolo == documenti::RigaDettaglio::Descrittiva;
    // IDRiga 17 becomes "r17" for an article line and "c17" for a descriptive one.
    riga.chiave = (descrittiva ? QStringLiteral("c") : QStringLiteral("r")) + q.testo(QStringLiteral("IDRiga"));
    riga.codice = q.testo(QStringLiteral("CodiceArticolo"));
    riga.descrizione = q.testo(QStringLiteral("Descrizione"));
    // A descriptive line keeps only its code and description; its other fields stay at their
    // defaults.
    if (descrittiva)
        return riga;
    riga.unitaMisura = q.testo(QStringLiteral("UnitaMisura"));
    riga.quantita = Quantita::daReale(q.reale(QStringLiteral("Quantita")));
    riga.listino = int(q.intero(QStringLiteral("Listino")));
    riga.prezzo = q.valuta(QStringLiteral("PrezzoUnitario"));
    // The three discounts come from Sconto1, Sconto2 and Sconto3, each as a whole percentage.
    for (int i = 0; i < 3; ++i)
        riga.sconti[std::size_t(i)] = Percentuale::intera(q.intero(QStringLiteral("Sconto%1").arg(i + 1)));
    riga.totale = q.valuta(QStringLiteral("TotaleRiga"));
    riga.codiceIva = q.testo(QStringLiteral("CodiceIva"));
    riga.idCodiceIva = q.intero(QStringLiteral("IDCodiceIva"));
    return riga;
}

std::vector<documenti::Scadenza> FatturaEsistente::soloScadenze() const
{
    std::vector<documenti::Scadenza> risultato;
    for (const ScadenzaMemorizzata &s : scadenze)
        risultato.push_back(s.scadenza);
    return risultato;
}

QString TabellaDocumento(bool proforma)
{
    return proforma ? QStringLiteral("Proforma") : QStringLiteral("Fatture");
}

FatturaEsistente CaricaFatturaEsistente(bool proforma, const documenti::ChiaveDocumento &chiave)
{
    db::Connection &connessione = modMain::ConnessioneDB();
    const QString tabella = TabellaDocumento(proforma);
    FatturaEsistente f;
    f.proforma = proforma;
    f.chiave = chiave;
    {
        auto q = connessione.prepara(QStringLiteral("SELECT * FROM %1 WHERE NumeroDocumento = ? AND AnnoDocumento = ? "
                                                    "AND NumeroRegistro = ? ORDER BY IDFattura LIMIT 1")
                                         .arg(tabella));
        q.bindTutti({qint64(chiave.numero), chiave.anno, chiave.registro});
        if (!q.next())
            throw Errore(NessunRecord, QStringLiteral("Il documento n. %1 non esiste.").arg(chiave.numero));
        f.idFattura = q.intero(QStringLiteral("IDFattura"));
        // TipoDocumento is not read for a pro-forma; it gets 0.
        f.tipoDocumento = proforma ? 0 : int(q.intero(QStringLiteral("TipoDocumento")));
        // "S" and "s" both count.
        f.daBolle = q.testo(QStringLiteral("RiferimentoBolla")).compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
        // A pro-forma is never edited as a document made from delivery notes.
        f.daBolle = f.daBolle && !proforma;
        f.testata = documenti::LeggiTestata(q);
        f.causaleTrasporto = q.testo(QStringLiteral("CausaleTrasporto"));
        f.noteGeneriche = q.testo(QStringLiteral("NoteGeneriche"));
        f.noteEsenzioneIva = q.testo(QStringLiteral("NoteEsenzioneIVA"));
        f.numeroDettagli = int(q.intero(QStringLiteral("NumeroDettagli")));
    }
    {
        auto q = connessione.prepara(
            QStringLiteral("SELECT * FROM %1_Dettagli WHERE IDFattura = ? ORDER BY IDRiga").arg(tabella));
        q.bindTutti({f.idFattura});
        while (q.next())
            f.righe.push_back(RigaMemorizzata(q));
    }
    // A pro-forma has no schedule, so its scadenze stay empty.
    if (!proforma) {
        auto q = connessione.prepara(QStringLiteral(
            "SELECT Saldato, Scadenza, avere, dare, Data_Pagamento, Descrizione FROM Scadenzario "
            "WHERE IDDocumento = ? ORDER BY Scadenza, ID"));
        q.bindTutti({f.idFattura});
        while (q.next()) {
            ScadenzaMemorizzata s;
            s.scadenza.saldato = q.intero(0) != 0;
            s.scadenza.data = q.data(1);
            // A NULL amount leaves avere or dare at the Scadenza default instead of being read as
            // a value.
            if (!q.isNull(2))
                s.scadenza.avere = q.valuta(2);
            if (!q.isNull(3))
                s.scadenza.dare = q.valuta(3);
            s.scadenza.dataPagamento = q.data(4);
            s.descrizione = q.testo(5);
            f.scadenze.push_back(s);
        }
    }
    return f;
}

std::vector<DDTCollegato> CaricaDDTCollegati(qint64 idFattura)
{
    auto q = modMain::ConnessioneDB().prepara(QStringLiteral(
        "SELECT B.IDBolla, B.NumeroDocumento, B.DataDocumento, B.CausaleTrasporto FROM Fatture_RiferimentoBolle R "
        "INNER JOIN Bolle B ON R.IDBolla = B.IDBolla WHERE R.IDFattura = ? ORDER BY B.NumeroDocumento"));
    q.bindTutti({idFattura});
    std::vector<DDTCollegato> bolle;
    while (q.next())
        bolle.push_back({q.intero(0), qint32(q.intero(1)), q.data(2), q.testo(3)});
    return bolle;
}

} // namespace archivio
