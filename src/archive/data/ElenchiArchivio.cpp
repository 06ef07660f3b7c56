/*
 * Builds the archive lists' SQL as text with ordered parameters, binds and runs it, and maps each
 * result row to a RigaArchivio by column position. Delivery notes and invoices live in different
 * tables, so the select list is shaped per table to give the same ten columns. Customers are read
 * either as separate strings or into ElencoClienti, whose names share one buffer found through
 * start offsets.
 */
#include "archive/data/ElenchiArchivio.h"

#include "archive/data/TipiArchivio.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

namespace archivio {

namespace {

// Every query gives the same columns, in this order, whatever the table has.
enum Colonna { Id, Flag, Numero, Data, Cliente, Imponibile, Imposta, Causale, NumeroFattura, DataFattura };

QString colonne(const QString &tabella, bool conCliente)
{
    // The per-customer query has no join, so it selects NULL in place of the name.
    const QString cliente = conCliente ? QStringLiteral("Clienti.Cliente") : QStringLiteral("NULL");
    // Delivery notes have no amounts, so both are 0, and their flag is EmessaFattura; invoices use
    // RiferimentoBolla as the flag and have no reason and no invoice reference.
    if (tabella == QLatin1String("Bolle"))
        return QStringLiteral("Bolle.IDBolla, Bolle.EmessaFattura, Bolle.NumeroDocumento, Bolle.DataDocumento, %1, "
                              "0, 0, Bolle.CausaleTrasporto, Bolle.NumeroFattura, Bolle.DataFattura")
            .arg(cliente);
    return QStringLiteral("%1.IDFattura, %1.RiferimentoBolla, %1.NumeroDocumento, %1.DataDocumento, %2, "
                          "%1.TotaleIvaEsclusa, %1.ImportoTotaleIva, NULL, 0, NULL")
        .arg(tabella, cliente);
}

// The kinds that share a table: invoices are TipoDocumento 2 and the deferred 1.
void condizioneTipo(const FiltroArchivio &filtro, const QString &tabella, QString &sql, QList<QVariant> &parametri)
{
    if (filtro.tipo == 2) {
        sql += QStringLiteral(" AND %1.TipoDocumento IN (2, 1)").arg(tabella);
    } else if (filtro.tipo == 4 || filtro.tipo == 5) {
        sql += QStringLiteral(" AND %1.TipoDocumento = ?").arg(tabella);
        parametri << filtro.tipo;
    }
}

} // namespace

QueryArchivio queryElencoTutte(const FiltroArchivio &filtro)
{
    const QString &tabella = tipoArchivio(filtro.tipo).tabella;
    QueryArchivio q;
    q.sql = QStringLiteral("SELECT %1 FROM %2 INNER JOIN Clienti ON %2.IDCliente = Clienti.IDCliente "
                           "WHERE %2.AnnoDocumento = ? AND %2.NumeroRegistro = ?")
                .arg(colonne(tabella, true), tabella);
    // Parameters follow placeholder order, so the kind's condition has to be added after year and
    // register.
    q.parametri << filtro.anno << filtro.registro;
    condizioneTipo(filtro, tabella, q.sql, q.parametri);
    q.sql += QStringLiteral(" ORDER BY %1.NumeroDocumento").arg(tabella);
    return q;
}

QueryArchivio queryDocumentiCliente(const FiltroArchivio &filtro, qint64 idCliente, int mese)
{
    const QString &tabella = tipoArchivio(filtro.tipo).tabella;
    QueryArchivio q;
    q.sql = QStringLiteral("SELECT %1 FROM %2 WHERE %2.IDCliente = ? AND %2.AnnoDocumento = ? AND %2.NumeroRegistro = ?")
                .arg(colonne(tabella, false), tabella);
    q.parametri << idCliente << filtro.anno << filtro.registro;
    if (mese != 0) {
        // The month of the date whatever its year, as the date says it.
        q.sql += QStringLiteral(" AND substr(%1.DataDocumento, 6, 2) = ?").arg(tabella);
        // Bound as text because substr yields text: month 3 becomes "03" and is matched against
        // characters 6 and 7 of the stored date.
        q.parametri << QStringLiteral("%1").arg(mese, 2, 10, QLatin1Char('0'));
    }
    // Added after the month so that its parameter follows the month's, as the placeholders do.
    condizioneTipo(filtro, tabella, q.sql, q.parametri);
    q.sql += QStringLiteral(" ORDER BY %1.NumeroDocumento").arg(tabella);
    return q;
}

db::Query prepara(db::Connection &connessione, const QueryArchivio &q)
{
    auto query = connessione.prepara(q.sql);
    // Placeholders are numbered from 1. A QString parameter is bound as text and every other one
    // as a 64-bit integer, so kind, year and register compare as numbers.
    for (int i = 0; i < q.parametri.size(); ++i) {
        const QVariant &v = q.parametri.at(i);
        if (v.metaType().id() == QMetaType::QString)
            query.bind(i + 1, v.toString());
        else
            query.bind(i + 1, v.toLongLong());
    }
    return query;
}

std::vector<RigaArchivio> LeggiRighe(db::Connection &connessione, const QueryArchivio &q)
{
    auto query = prepara(connessione, q);
    std::vector<RigaArchivio> righe;
    while (query.next()) {
        RigaArchivio r;
        // Columns are read by position through Colonna, so colonne() must keep this exact order
        // for both tables.
        r.id = query.intero(Id);
        r.flagS = query.testo(Flag) == QLatin1String("S");
        r.numero = qint32(query.intero(Numero));
        r.data = query.testo(Data);
        r.cliente = query.testo(Cliente);
        r.imponibile = query.valuta(Imponibile);
        r.imposta = query.valuta(Imposta);
        r.causale = query.testo(Causale);
        r.numeroFattura = qint32(query.intero(NumeroFattura));
        r.dataFattura = query.testo(DataFattura);
        righe.push_back(std::move(r));
    }
    return righe;
}

std::vector<RigaArchivio> ElencoTutte(db::Connection &connessione, const FiltroArchivio &filtro)
{
    return LeggiRighe(connessione, queryElencoTutte(filtro));
}

std::vector<RigaArchivio> DocumentiCliente(db::Connection &connessione, const FiltroArchivio &filtro, qint64 idCliente,
                                           int mese)
{
    return LeggiRighe(connessione, queryDocumentiCliente(filtro, idCliente, mese));
}

std::array<bool, 13> mesiConDocumenti(const std::vector<RigaArchivio> &righe)
{
    std::array<bool, 13> mesi{};
    for (const RigaArchivio &r : righe)
        mesi[std::size_t(r.mese())] = true;
    // A row whose mese() gives 0 would mark index 0; clearing it leaves only 1 to 12 able to be
    // true.
    mesi[0] = false;
    return mesi;
}

QString queryClientiArchivio()
{
    return QStringLiteral("SELECT IDCliente, Cliente FROM Clienti ORDER BY Cliente");
}

std::vector<ClienteArchivio> ClientiArchivio(db::Connection &connessione)
{
    auto query = connessione.prepara(queryClientiArchivio());
    std::vector<ClienteArchivio> clienti;
    while (query.next())
        clienti.push_back({query.intero(0), query.testo(1)});
    return clienti;
}

QStringView ElencoClienti::nome(std::size_t i) const
{
    // The last name ends at the buffer's end. With "Rossi" and "Bianchi", nomi is "RossiBianchi"
    // and inizio is {0, 5}, so nome(1) runs from 5 to 12, seven characters.
    const qsizetype fine = i + 1 < inizio.size() ? inizio[i + 1] : nomi.size();
    return QStringView(nomi).sliced(inizio[i], fine - inizio[i]);
}

void ElencoClienti::svuota()
{
    id.clear();
    inizio.clear();
    nomi.resize(0); // unlike clear(), keeps the buffer
}

void ElencoClienti::aggiungi(qint64 idCliente, QStringView nome)
{
    id.push_back(idCliente);
    inizio.push_back(nomi.size());
    nomi.append(nome);
}

void LeggiClientiArchivio(db::Connection &connessione, ElencoClienti &elenco, std::optional<qint64> escluso)
{
    elenco.svuota();
    auto query = connessione.prepara(queryClientiArchivio());
    while (query.next()) {
        const qint64 id = query.intero(0);
        // When escluso is empty the comparison is always false, so no customer is skipped.
        if (id == escluso)
            continue;
        elenco.id.push_back(id);
        // The start offset is taken before the name is appended, giving the same layout aggiungi
        // makes.
        elenco.inizio.push_back(elenco.nomi.size());
        query.accodaTesto(1, elenco.nomi);
    }
}

} // namespace archivio
