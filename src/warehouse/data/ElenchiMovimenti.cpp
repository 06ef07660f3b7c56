/*
 * Builds the queries and column sets of the archive lists of loads: all loads of a year with their
 * supplier's name, or a single supplier's loads of a year, optionally limited to one month, plus
 * the list of suppliers. Both load queries share one ten-column select, whose fifth column is the
 * name slot, so the rows fit the archive row reader.
 */
#include "warehouse/data/ElenchiMovimenti.h"

#include "platform/db/Connection.h"
#include "platform/db/Query.h"

namespace magazzino {

namespace {

// The archive lists' columns: ID, flag, number, date, name, and five the loads do not have.
const QString Colonne = QStringLiteral(
    "MovimentiMagazzino.IDMovimenti, NULL, MovimentiMagazzino.NumeroDocumento, MovimentiMagazzino.DataDocumento, %1, "
    "0, 0, NULL, 0, NULL");

} // namespace

// The inner join drops any load whose supplier row is missing; ordering by number and then ID
// keeps loads with the same number in a fixed order.
archivio::QueryArchivio queryMovimenti(qint64 anno)
{
    archivio::QueryArchivio q;
    q.sql = QStringLiteral("SELECT %1 FROM MovimentiMagazzino INNER JOIN Clienti ON MovimentiMagazzino.IDFornitore = "
                           "Clienti.IDCliente WHERE MovimentiMagazzino.AnnoDocumento = ? "
                           "ORDER BY MovimentiMagazzino.NumeroDocumento, MovimentiMagazzino.IDMovimenti")
                .arg(Colonne.arg(QStringLiteral("Clienti.Cliente")));
    q.parametri << anno;
    return q;
}

// The supplier is known, so no join is made and the name column is NULL; the parameters follow the
// placeholders: supplier, then year.
archivio::QueryArchivio queryMovimentiFornitore(qint64 anno, qint64 idFornitore, int mese)
{
    archivio::QueryArchivio q;
    q.sql = QStringLiteral("SELECT %1 FROM MovimentiMagazzino WHERE MovimentiMagazzino.IDFornitore = ? "
                           "AND MovimentiMagazzino.AnnoDocumento = ?")
                .arg(Colonne.arg(QStringLiteral("NULL")));
    q.parametri << idFornitore << anno;
    // A month of 0 keeps the whole year. Otherwise characters 6 and 7 of the stored document date
    // are compared with the month in two digits, so month 3 is matched as "03".
    if (mese != 0) {
        q.sql += QStringLiteral(" AND substr(MovimentiMagazzino.DataDocumento, 6, 2) = ?");
        q.parametri << QStringLiteral("%1").arg(mese, 2, 10, QLatin1Char('0'));
    }
    q.sql += QStringLiteral(" ORDER BY MovimentiMagazzino.NumeroDocumento, MovimentiMagazzino.IDMovimenti");
    return q;
}

QString queryFornitori()
{
    // Only registry entries of type 'F' are suppliers, ordered by name.
    return QStringLiteral("SELECT IDCliente, Cliente FROM Clienti WHERE Tipo = 'F' ORDER BY Cliente");
}

std::vector<archivio::RigaArchivio> ElencoMovimenti(db::Connection &connessione, qint64 anno)
{
    return archivio::LeggiRighe(connessione, queryMovimenti(anno));
}

std::vector<archivio::RigaArchivio> MovimentiFornitore(db::Connection &connessione, qint64 anno, qint64 idFornitore,
                                                       int mese)
{
    return archivio::LeggiRighe(connessione, queryMovimentiFornitore(anno, idFornitore, mese));
}

std::vector<archivio::ClienteArchivio> Fornitori(db::Connection &connessione)
{
    auto query = connessione.prepara(queryFornitori());
    std::vector<archivio::ClienteArchivio> fornitori;
    // Each row gives the ID and the name.
    while (query.next())
        fornitori.push_back({query.intero(0), query.testo(1)});
    return fornitori;
}

QList<archivio::ColonnaArchivio> colonneMovimenti()
{
    using archivio::CampoArchivio;
    // The full list shows number, date and supplier; the single-supplier list drops the supplier
    // column and gives the number a wider column.
    return {{QStringLiteral("Numero"), QStringLiteral("fNumero"), 800, false, CampoArchivio::Numero},
            {QStringLiteral("Data"), QStringLiteral("fData"), 1200, false, CampoArchivio::Data},
            {QStringLiteral("Fornitore"), QStringLiteral("fFornitore"), 2500, false, CampoArchivio::Cliente}};
}

QList<archivio::ColonnaArchivio> colonneFornitore()
{
    using archivio::CampoArchivio;
    return {{QStringLiteral("Numero"), QStringLiteral("fNumero"), 1000, false, CampoArchivio::Numero},
            {QStringLiteral("Data"), QStringLiteral("fData"), 1200, false, CampoArchivio::Data}};
}

} // namespace magazzino
