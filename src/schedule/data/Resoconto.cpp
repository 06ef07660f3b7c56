/*
 * Reads the yearly invoice summary from Fatture joined with Clienti, keeping running sums in which
 * credit notes are subtracted. It also turns a summary or a schedule list into a
 * PreparazioneStampa: a layout name, a table whose columns are filled in order, and texts for
 * named controls in sections "H" and "F". queryResoconto builds the SQL and its positional
 * parameters, and LeggiResoconto runs that query. The Prepara functions work only on lists that
 * have already been read.
 */
#include "schedule/data/Resoconto.h"

#include "core/data/modFunzioniComuni.h"
#include "documents/data/TestoData.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/money/FormatoImporti.h"
#include "printing/data/RecordsetStampa.h"

#include <QLocale>

namespace scadenzario {

namespace {

QString importo(Valuta v)
{
    return importi::FormattaSomma(v);
}

modStampe::ImpostazioneControllo didascalia(const char *sezione, const char *controllo, const QString &testo)
{
    // Only the section, the control name and the text are set, and the other four settings are
    // left empty.
    modStampe::ImpostazioneControllo c{QLatin1String(sezione), QLatin1String(controllo), {}, {}, {}, {}};
    c.testo = testo;
    return c;
}

} // namespace

// Parameters are appended in the order of their placeholders: year, register, then the month, the
// kinds and the customer when present; for example, month 3 with invoices only and customer 7
// gives anno, registro, 3, 1, 2, 7.
archivio::QueryArchivio queryResoconto(const FiltroResoconto &filtro)
{
    archivio::QueryArchivio q;
    QString sql = QStringLiteral(
        "SELECT F.IDFattura, F.RiferimentoBolla, F.TipoDocumento, F.NumeroDocumento, F.DataDocumento, C.Cliente, "
        "F.TotaleIvaEsclusa, F.ImportoTotaleIva, F.TotaleDocumento, F.ModalitaPagamento "
        "FROM Fatture F INNER JOIN Clienti C ON F.IDCliente = C.IDCliente "
        "WHERE F.AnnoDocumento = ? AND F.NumeroRegistro = ?");
    q.parametri << filtro.anno << filtro.registro;
    if (filtro.mese >= 1 && filtro.mese <= 12) {
        // Characters 6-7 of a date stored as YYYY-MM-DD are its month; any value outside 1-12,
        // including the -1 of "Intero anno", adds no month filter.
        sql += QStringLiteral(" AND CAST(substr(F.DataDocumento, 6, 2) AS INTEGER) = ?");
        q.parametri << filtro.mese;
    }
    // The three flags are copied only to reuse the mapping of FiltroScadenze::tipi() to kind
    // numbers; with none ticked, AggiungiTipi writes IN (NULL), which matches no row.
    FiltroScadenze tipi;
    tipi.fatture = filtro.fatture;
    tipi.noteCredito = filtro.noteCredito;
    tipi.noteDebito = filtro.noteDebito;
    // AggiungiTipi appends to q.sql, so the text must be stored here before that call.
    q.sql = sql;
    AggiungiTipi(q, tipi.tipi());
    if (filtro.idCliente) {
        q.sql += QStringLiteral(" AND F.IDCliente = ?");
        q.parametri << *filtro.idCliente;
    }
    // IDFattura breaks ties between documents that share a number, so rows that share a number
    // keep one order from run to run.
    q.sql += QStringLiteral(" ORDER BY F.NumeroDocumento, F.IDFattura");
    return q;
}

ElencoResoconto LeggiResoconto(db::Connection &connessione, const FiltroResoconto &filtro)
{
    db::Query q = archivio::prepara(connessione, queryResoconto(filtro));
    ElencoResoconto elenco;
    while (q.next()) {
        RigaResoconto r;
        // The column indexes follow the order of the SELECT in queryResoconto.
        r.idFattura = q.intero(0);
        r.riferimentoBolla = q.testo(1);
        r.tipoDocumento = int(q.intero(2));
        r.numeroDocumento = q.intero(3);
        r.dataDocumento = q.data(4);
        r.cliente = q.testo(5);
        r.imponibile = q.valuta(6);
        r.iva = q.valuta(7);
        r.totaleDocumento = q.valuta(8);
        r.modalitaPagamento = q.testo(9);
        // For example, an invoice of 100 plus 22 VAT followed by a credit note of 30 plus 6.6
        // gives imponibile 70 and iva 15.4, so totale() is 85.4.
        if (r.notaDiCredito()) {
            elenco.imponibile -= r.imponibile;
            elenco.iva -= r.iva;
        } else {
            elenco.imponibile += r.imponibile;
            elenco.iva += r.iva;
        }
        elenco.righe.push_back(std::move(r));
    }
    return elenco;
}

std::vector<archivio::ClienteArchivio> ClientiResoconto(db::Connection &connessione)
{
    auto q = connessione.prepara(QStringLiteral("SELECT IDCliente, Cliente FROM Clienti WHERE Tipo = ? ORDER BY Cliente"));
    // "C" is bound as a parameter, not written into the SQL text.
    q.bind(1, QStringLiteral("C"));
    std::vector<archivio::ClienteArchivio> clienti;
    while (q.next())
        clienti.push_back({q.intero(0), q.testo(1)});
    return clienti;
}

QStringList testiResoconto(const RigaResoconto &r)
{
    // Only the text gets the minus sign; the stored amounts stay positive, and totaleDocumento is
    // not among the six texts.
    const QString segno = r.notaDiCredito() ? QStringLiteral("- ") : QString();
    return {QString::number(r.numeroDocumento), documenti::TestoData(r.dataDocumento), r.cliente,
            segno + importo(r.imponibile), segno + importo(r.iva), r.modalitaPagamento};
}

modStampe::PreparazioneStampa PreparaElencoFatture(const ElencoResoconto &elenco, const QString &periodo, qint64 anno)
{
    modStampe::PreparazioneStampa stampa;
    stampa.layout = QStringLiteral("arptElencoFatturevb");
    // Each row added below must give its cells in this column order.
    stampa.dati.principale = report::TabellaReport(
        {QStringLiteral("NumeroDocumento"), QStringLiteral("DataF"), QStringLiteral("Cliente"),
         QStringLiteral("ModalitaPagamento"), QStringLiteral("TotaleDocumento")});
    for (const RigaResoconto &r : elenco.righe)
        stampa.dati.principale.aggiungiRiga({QString::number(r.numeroDocumento), documenti::TestoData(r.dataDocumento),
                                             r.cliente, r.modalitaPagamento,
                                             importi::FormattaSomma(r.notaDiCredito() ? -SommaImporti(r.totaleDocumento)
                                                                                      : r.totaleDocumento)});
    const QString modello = QStringLiteral("#,##0.00");
    const SommaImporti::Intero lire = modStampe::ImportoInLire(elenco.totale());
    // The lire pattern shows no digit for zero.
    const QString testoLire = lire == 0 ? QString() : importi::FormattaIntero(lire);
    stampa.controlli = {
        didascalia("F", "txtTotaleImp", modFunzioniComuni::FormattaConModello(elenco.imponibile, modello)),
        didascalia("F", "txtTotaleIVA", modFunzioniComuni::FormattaConModello(elenco.iva, modello)),
        didascalia("F", "txtTotale", modFunzioniComuni::FormattaConModello(elenco.totale(), modello)),
        didascalia("F", "lblTotaleLire", QStringLiteral("(L. ") + testoLire + QLatin1Char(')')),
        didascalia("F", "lblNumeroDocumenti", QStringLiteral("Numero Documenti: ") + QString::number(elenco.righe.size())),
        didascalia("H", "lblTitolo", QStringLiteral("ELENCO FATTURE ") + QString(periodo).remove(QStringLiteral("Intero")) +
                                         QLatin1Char(' ') + QString::number(anno)),
    };
    return stampa;
}

modStampe::PreparazioneStampa PreparaStampaScadenzario(const ElencoScadenzario &elenco, const QString &periodo,
                                                        const QString &cliente, const QString &registro)
{
    modStampe::PreparazioneStampa stampa;
    stampa.layout = QStringLiteral("arptScadenzario");
    stampa.dati.principale = report::TabellaReport(
        {QStringLiteral("Saldato"), QStringLiteral("Scadenza"), QStringLiteral("Avere"), QStringLiteral("Dare"),
         QStringLiteral("Saldo"), QStringLiteral("Data_Pagamento"), QStringLiteral("Descrizione"),
         QStringLiteral("NumeroDocumento"), QStringLiteral("DataDocumento"), QStringLiteral("Cliente"),
         QStringLiteral("ModalitaPagamento"), QStringLiteral("ID"), QStringLiteral("NumeroRegistro")});
    for (const RigaScadenza &r : elenco.righe) {
        // The balance of the amounts as printed, to the cent.
        const Valuta avere = r.avere.value_or(Valuta()).arrotondataAlCentesimo();
        const Valuta dare = r.dare.value_or(Valuta()).arrotondataAlCentesimo();
        // celleGriglia gives the thirteen cells in the order of the columns above, and cells 0 and
        // 4 are then replaced.
        QStringList celle = celleGriglia(r);
        celle[0] = r.saldato ? QStringLiteral("\u2713") : QString();
        // For example, an avere of 100.004 rounds to 100.00 and an empty dare counts as 0, so the
        // Saldo prints 100.00.
        celle[4] = importi::FormattaSomma(SommaImporti(avere) - dare);
        stampa.dati.principale.aggiungiRiga(celle);
    }
    stampa.controlli = {
        didascalia("H", "Label14", periodo),
        didascalia("H", "Label17", cliente),
        didascalia("H", "Label19", registro),
        didascalia("H", "Label37", QString::number(elenco.righe.size())),
        didascalia("H", "Label39", importi::FormattaSomma(elenco.saldo)),
    };
    return stampa;
}

} // namespace scadenzario
