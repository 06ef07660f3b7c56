/*
 * Builds and runs the query for one customer's delivery notes of a year and a register, optionally
 * of one month, and reads each row into a BollaDaFatturare. It also turns those rows into the
 * list's texts and the month filter's flags. The query text comes from queryBolleDaFatturare, so
 * anything that reuses it sees the same rows and order. mesiConBolle and the text helpers work
 * only on rows already read.
 */
#include "conversion/data/BolleDaFatturare.h"

#include "documents/data/TestoData.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QDate>

namespace conversione {

namespace {

// Positions in the SELECT list of queryBolleDaFatturare; the two must change together.
enum Colonna { Id, Numero, Data, Causale, Tipo, Emessa, NumeroFattura, DataFattura };

QDate dataIso(const QString &testo)
{
    // Only the first ten characters are parsed, so a stored value with a time after the date still
    // gives its day; text not in yyyy-mm-dd form gives an invalid date.
    return QDate::fromString(testo.left(10), Qt::ISODate);
}

} // namespace

bool BollaDaFatturare::fatturabile() const
{
    // Letters compared exactly, as the list has always told them apart.
    return !emessaFattura && tipo != QLatin1String("R") && tipo != QLatin1String("C");
}

QString BollaDaFatturare::chiave() const
{
    // For example, note 42 not yet invoiced gives "nx42".
    return (emessaFattura ? QStringLiteral("sx") : QStringLiteral("nx")) + QString::number(id);
}

int BollaDaFatturare::mese() const
{
    const QDate giorno = dataIso(data);
    return giorno.isValid() ? giorno.month() : 0;
}

archivio::QueryArchivio queryBolleDaFatturare(qint64 anno, int registro, qint64 idCliente, int mese)
{
    archivio::QueryArchivio q;
    q.sql = QStringLiteral("SELECT IDBolla, NumeroDocumento, DataDocumento, CausaleTrasporto, Tipo, EmessaFattura, "
                           "NumeroFattura, DataFattura FROM Bolle WHERE IDCliente = ? AND AnnoDocumento = ? "
                           "AND NumeroRegistro = ?");
    q.parametri << idCliente << anno << registro;
    if (mese != 0) {
        // The month as the stored date says it.
        q.sql += QStringLiteral(" AND substr(DataDocumento, 6, 2) = ?");
        // Two digits to match the stored month: 3 becomes "03", compared with characters 6 and 7
        // of yyyy-mm-dd.
        q.parametri << QStringLiteral("%1").arg(mese, 2, 10, QLatin1Char('0'));
    }
    q.sql += QStringLiteral(" ORDER BY NumeroDocumento");
    return q;
}

std::vector<BollaDaFatturare> BolleDaFatturare(db::Connection &connessione, qint64 anno, int registro,
                                               qint64 idCliente, int mese)
{
    auto query = archivio::prepara(connessione, queryBolleDaFatturare(anno, registro, idCliente, mese));
    std::vector<BollaDaFatturare> bolle;
    while (query.next()) {
        BollaDaFatturare b;
        b.id = query.intero(Id);
        b.numero = qint32(query.intero(Numero));
        b.data = query.testo(Data);
        b.causale = query.testo(Causale);
        b.tipo = query.testo(Tipo);
        // Exact comparison: a lower-case "s" counts as not invoiced here.
        b.emessaFattura = query.testo(Emessa) == QLatin1String("S");
        if (!query.isNull(NumeroFattura))
            b.numeroFattura = query.intero(NumeroFattura);
        if (!query.isNull(DataFattura))
            b.dataFattura = query.testo(DataFattura);
        bolle.push_back(std::move(b));
    }
    return bolle;
}

std::array<bool, 13> mesiConBolle(const std::vector<BollaDaFatturare> &bolle)
{
    std::array<bool, 13> mesi{};
    for (const BollaDaFatturare &b : bolle)
        mesi[std::size_t(b.mese())] = true;
    mesi[0] = false;
    return mesi;
}

QString testoNumeroFattura(const BollaDaFatturare &bolla)
{
    // A NULL number (a note made before the column had its default) reads as none.
    const qint64 numero = bolla.numeroFattura.value_or(0);
    return numero == 0 ? QStringLiteral("-") : QString::number(numero);
}

QString testoDataFattura(const BollaDaFatturare &bolla)
{
    if (!bolla.dataFattura)
        return QStringLiteral("-");
    const QDate giorno = dataIso(*bolla.dataFattura);
    // A date that does not parse, including the empty text left by a cancelled invoice, is shown
    // as stored.
    return giorno.isValid() ? documenti::TestoData(giorno) : *bolla.dataFattura;
}

} // namespace conversione
