/*
 * Reads and edits the schedule: instalments from Scadenzario joined with their documents and
 * customers, filtered by FiltroScadenze. It also works out each instalment's state and colour,
 * builds its grid cells, and updates single columns. Queries are built as SQL text together with a
 * parameter list appended in placeholder order, which AggiungiFiltriDocumento and AggiungiTipi
 * extend. Free instalments hang on a placeholder document, customer and payment mode with ID
 * IDSegnaposto, which AggiungiScadenzaLibera creates when they are missing. The Salva and Elimina
 * functions return what esegui returns.
 */
#include "schedule/data/Scadenzario.h"

#include "core/data/modFunzioniComuni.h"
#include "documents/data/TestoData.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Transazione.h"

#include <algorithm>

namespace scadenzario {

namespace {

QString testoImporto(const std::optional<Valuta> &importo)
{
    return importo ? modFunzioniComuni::FormattaValuta(QVariant::fromValue(*importo)) : QString();
}

// Dates are bound as the ISO text they are stored as.
QVariant testoData(const QDate &data)
{
    return data.toString(Qt::ISODate);
}

} // namespace

int GiorniLimitati(qint64 giorni)
{
    // A negative number becomes 0 and anything above GiorniMassimi becomes GiorniMassimi.
    return int(std::clamp<qint64>(giorni, 0, GiorniMassimi));
}

QList<int> FiltroScadenze::tipi() const
{
    QList<int> elenco;
    if (fatture)
        elenco << 1 << 2;
    if (noteCredito)
        elenco << 4;
    if (noteDebito)
        elenco << 5;
    return elenco;
}

void AggiungiTipi(archivio::QueryArchivio &q, const QList<int> &tipi)
{
    // This appends " AND", so q.sql must already hold a WHERE clause; with no kinds, IN (NULL) is
    // never true, so no document matches.
    QStringList segnaposti;
    for (int tipo : tipi) {
        segnaposti << QStringLiteral("?");
        q.parametri << tipo;
    }
    q.sql += QStringLiteral(" AND F.TipoDocumento IN (%1)")
                 .arg(segnaposti.isEmpty() ? QStringLiteral("NULL") : segnaposti.join(QLatin1Char(',')));
}

namespace {

// The documents the filter looks at: the working year's (and the placeholder that free
// instalments hang on, listed in every year), of the register, month, kinds and customer chosen.
void AggiungiFiltriDocumento(archivio::QueryArchivio &q, const FiltroScadenze &filtro)
{
    q.sql += QStringLiteral(" WHERE (F.AnnoDocumento = ? OR F.IDFattura = ?)");
    q.parametri << filtro.anno << IDSegnaposto;
    // A register of 0 adds no register filter, so every register is included.
    if (filtro.registro != 0) {
        q.sql += QStringLiteral(" AND F.NumeroRegistro = ?");
        q.parametri << filtro.registro;
    }
    if (filtro.mese >= 1 && filtro.mese <= 12) {
        q.sql += QStringLiteral(" AND CAST(substr(F.DataDocumento, 6, 2) AS INTEGER) = ?");
        q.parametri << filtro.mese;
    }
    AggiungiTipi(q, filtro.tipi());
    if (filtro.idCliente) {
        q.sql += QStringLiteral(" AND F.IDCliente = ?");
        q.parametri << *filtro.idCliente;
    }
}

// Whether the filter finds any document, whatever its instalments.
bool DocumentiPresenti(db::Connection &connessione, const FiltroScadenze &filtro)
{
    archivio::QueryArchivio q;
    q.sql = QStringLiteral("SELECT 1 FROM Fatture F INNER JOIN Clienti C ON F.IDCliente = C.IDCliente");
    AggiungiFiltriDocumento(q, filtro);
    // The query stops at the first document found.
    q.sql += QStringLiteral(" LIMIT 1");
    return archivio::prepara(connessione, q).next();
}

} // namespace

archivio::QueryArchivio queryScadenze(const FiltroScadenze &filtro)
{
    archivio::QueryArchivio q;
    // The limit is the last day of the warning window, today plus the warning days.
    const QDate limite = filtro.oggi.addDays(filtro.giorni);
    // CROSS JOIN keeps this order: the year's documents by their index, their instalments by theirs,
    // and a customer read only for a document with an instalment listed (the alarm at start-up
    // reads a cold file, where every page touched counts).
    q.sql = QStringLiteral(
        "SELECT F.IDFattura, F.NumeroDocumento, F.DataDocumento, C.Cliente, F.ModalitaPagamento, F.NumeroRegistro, "
        "F.TipoDocumento, S.ID, S.Saldato, S.Scadenza, S.avere, S.dare, S.Data_Pagamento, S.Descrizione "
        "FROM Fatture F CROSS JOIN Scadenzario S ON S.IDDocumento = F.IDFattura "
        "CROSS JOIN Clienti C ON F.IDCliente = C.IDCliente");
    AggiungiFiltriDocumento(q, filtro);
    q.sql += QStringLiteral(" AND S.Scadenza IS NOT NULL");
    // With neither paid nor unpaid chosen, " AND 0" drops every row while still running the query.
    if (!filtro.saldate && !filtro.nonSaldate)
        q.sql += QStringLiteral(" AND 0");
    else if (!filtro.saldate)
        q.sql += QStringLiteral(" AND S.Saldato = 0");
    else if (!filtro.nonSaldate)
        q.sql += QStringLiteral(" AND S.Saldato <> 0");
    // With a limit of today plus 10 days, an unpaid instalment due in 20 days is dropped here.
    if (filtro.nonSaldate && filtro.escludiNonScadute) {
        q.sql += QStringLiteral(" AND (S.Saldato <> 0 OR S.Scadenza <= ?)");
        q.parametri << testoData(limite);
    }
    // With today D and 10 warning days, an unpaid instalment due on day D+5 is dropped here; one
    // due on day D or earlier stays, and dates compare correctly as ISO text.
    if (filtro.nonSaldate && !filtro.inScadenza) {
        // Due after today but within the warning days (later ones were dealt with above).
        q.sql += QStringLiteral(" AND (S.Saldato <> 0 OR S.Scadenza <= ? OR S.Scadenza > ?)");
        q.parametri << testoData(filtro.oggi) << testoData(limite);
    }
    q.sql += QStringLiteral(" ORDER BY F.NumeroDocumento, F.IDFattura, S.Scadenza, S.ID");
    return q;
}

ElencoScadenzario LeggiScadenze(db::Connection &connessione, const FiltroScadenze &filtro)
{
    db::Query q = archivio::prepara(connessione, queryScadenze(filtro));
    ElencoScadenzario elenco;
    while (q.next()) {
        RigaScadenza r;
        // The column indexes follow the order of the SELECT in queryScadenze.
        r.idDocumento = q.intero(0);
        r.numeroDocumento = q.intero(1);
        r.dataDocumento = q.data(2);
        r.cliente = q.testo(3);
        r.modalitaPagamento = q.testo(4);
        r.numeroRegistro = int(q.intero(5));
        r.tipoDocumento = int(q.intero(6));
        r.id = q.intero(7);
        r.saldato = q.intero(8) != 0;
        r.scadenza = q.data(9);
        // A null amount stays empty rather than becoming zero, and it counts as zero only in the
        // balance.
        if (!q.isNull(10))
            r.avere = q.valuta(10);
        if (!q.isNull(11))
            r.dare = q.valuta(11);
        r.dataPagamento = q.data(12);
        r.descrizione = q.testo(13);
        elenco.saldo += r.avere.value_or(Valuta());
        elenco.saldo -= r.dare.value_or(Valuta());
        elenco.righe.push_back(std::move(r));
    }
    // Documents found whose instalments are all filtered out still count as found.
    elenco.datiPresenti = !elenco.righe.empty() || DocumentiPresenti(connessione, filtro);
    return elenco;
}

Stato statoScadenza(const RigaScadenza &riga, const QDate &oggi, int giorni)
{
    // The order matters: paid comes first; then, with 10 warning days, an instalment due in
    // exactly 10 days is not after the limit and is InScadenza, while one due today is Scaduta.
    if (riga.saldato)
        return Stato::Saldata;
    if (riga.scadenza > oggi.addDays(giorni))
        return Stato::NonScaduta;
    if (riga.scadenza > oggi)
        return Stato::InScadenza;
    return Stato::Scaduta;
}

QColor coloreScadenza(Stato stato)
{
    switch (stato) {
    case Stato::NonScaduta:
        return QColor(0, 0x80, 0);
    case Stato::InScadenza:
        return QColor(0, 0, 0xC0);
    case Stato::Scaduta:
        return QColor(0xFF, 0, 0);
    case Stato::Saldata:
        break;
    }
    // Saldata gets a default-constructed, invalid QColor.
    return {};
}

QStringList celleGriglia(const RigaScadenza &r)
{
    // The paid flag is written as "-1" or "0", and the fifth cell, Saldo, is left empty.
    return {r.saldato ? QStringLiteral("-1") : QStringLiteral("0"),
            documenti::TestoData(r.scadenza),
            testoImporto(r.avere),
            testoImporto(r.dare),
            QString(),
            documenti::TestoData(r.dataPagamento),
            r.descrizione,
            QString::number(r.numeroDocumento),
            documenti::TestoData(r.dataDocumento),
            r.cliente,
            r.modalitaPagamento,
            QString::number(r.id),
            QString::number(r.numeroRegistro)};
}

int SalvaSaldato(db::Connection &connessione, qint64 id, bool saldato)
{
    return connessione.esegui(QStringLiteral("UPDATE Scadenzario SET Saldato = ? WHERE ID = ?"), {saldato, id});
}

int SalvaScadenza(db::Connection &connessione, qint64 id, const QDate &data)
{
    return connessione.esegui(QStringLiteral("UPDATE Scadenzario SET Scadenza = ? WHERE ID = ?"), {data, id});
}

int SalvaImporto(db::Connection &connessione, qint64 id, int colonna, const std::optional<Valuta> &importo)
{
    // A zero amount is stored as no amount, as the documents store it.
    const std::optional<Valuta> valore = importo && !importo->isZero() ? importo : std::nullopt;
    // A colonna of 2 writes avere, and any other value writes dare.
    const QString sql = colonna == 2 ? QStringLiteral("UPDATE Scadenzario SET avere = ? WHERE ID = ?")
                                     : QStringLiteral("UPDATE Scadenzario SET dare = ? WHERE ID = ?");
    return connessione.esegui(sql, {valore, id});
}

int SalvaDataPagamento(db::Connection &connessione, qint64 id, const std::optional<QDate> &data)
{
    return connessione.esegui(QStringLiteral("UPDATE Scadenzario SET Data_Pagamento = ? WHERE ID = ?"), {data, id});
}

int SalvaDescrizione(db::Connection &connessione, qint64 id, const QString &descrizione)
{
    // An empty description is stored as null.
    const std::optional<QString> valore = descrizione.isEmpty() ? std::nullopt : std::optional<QString>(descrizione);
    return connessione.esegui(QStringLiteral("UPDATE Scadenzario SET Descrizione = ? WHERE ID = ?"), {valore, id});
}

int EliminaScadenza(db::Connection &connessione, qint64 id)
{
    return connessione.esegui(QStringLiteral("DELETE FROM Scadenzario WHERE ID = ?"), {id});
}

qint64 AggiungiScadenzaLibera(db::Connection &connessione, qint64 anno, const QDate &oggi)
{
    // All four inserts run inside one transaction, and each placeholder is inserted only when it
    // is missing, so later calls add just the instalment.
    db::Transazione transazione(connessione);
    connessione.esegui(
        QStringLiteral("INSERT INTO Fatture (IDFattura, IDCliente, TipoDocumento, AnnoDocumento) SELECT ?, ?, 2, ? "
                          "WHERE NOT EXISTS (SELECT 1 FROM Fatture WHERE IDFattura = ?)"),
           {IDSegnaposto, IDSegnaposto, anno, IDSegnaposto});
    connessione.esegui(
        QStringLiteral("INSERT INTO ModalitaPagamento (IDModalitaPagamento) SELECT ? "
                          "WHERE NOT EXISTS (SELECT 1 FROM ModalitaPagamento WHERE IDModalitaPagamento = ?)"),
           {IDSegnaposto, IDSegnaposto});
    connessione.esegui(
        QStringLiteral("INSERT INTO Clienti (IDCliente, IDpagamento) SELECT ?, ? "
                          "WHERE NOT EXISTS (SELECT 1 FROM Clienti WHERE IDCliente = ?)"),
           {IDSegnaposto, IDSegnaposto, IDSegnaposto});
    // The new instalment falls due today and has no amounts.
    connessione.esegui(QStringLiteral("INSERT INTO Scadenzario (IDDocumento, Scadenza) VALUES (?, ?)"),
           {IDSegnaposto, oggi});
    // The Scadenzario insert is the last one, so this is the new instalment's ID, read before the
    // transaction is confirmed.
    const qint64 id = connessione.ultimoIdInserito();
    transazione.conferma();
    return id;
}

} // namespace scadenzario

namespace scadenzario {

int GiorniDaTesto(const QString &testo)
{
    const std::optional<Valuta> numero = modFunzioniComuni::LeggiImporto(testo.trimmed());
    // Text that does not read as a number gives 0 days.
    if (!numero)
        return 0;
    const qint64 decimillesimi = numero->decimillesimi();
    // This rounds down rather than toward zero: 12.5 is 125000 ten-thousandths and gives 12, while
    // -0.5 is -5000 and gives -1, which GiorniLimitati then clamps to 0.
    const qint64 intero = decimillesimi / 10000 - (decimillesimi % 10000 < 0 ? 1 : 0);
    return GiorniLimitati(intero);
}

} // namespace scadenzario
