#pragma once
// The queries of the archive browser: every document of a kind, year and register; those of one
// customer, whole year or one month; the customers of the tree. Each reads its rows in document
// number order. Database errors are thrown.
#include "archive/data/RigaArchivio.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace db {
class Connection;
class Query;
}

namespace archivio {

// The filter every list shares: the kind (1 to 5), the working year and the register.
struct FiltroArchivio {
    int tipo = 2;
    qint64 anno = 0;
    int registro = 0;
};

// The all-documents list, with the customer's name.
std::vector<RigaArchivio> ElencoTutte(db::Connection &connessione, const FiltroArchivio &filtro);
// The documents of a customer in the year; `mese` 1 to 12 keeps only those dated in that month
// (of any year, as the document date says), 0 keeps all. The customer's name is not read.
std::vector<RigaArchivio> DocumentiCliente(db::Connection &connessione, const FiltroArchivio &filtro, qint64 idCliente,
                                           int mese = 0);
// The SQL and parameters of those queries, so that a measure can run them bare.
struct QueryArchivio {
    QString sql;
    QList<QVariant> parametri;
};
QueryArchivio queryElencoTutte(const FiltroArchivio &filtro);
QueryArchivio queryDocumentiCliente(const FiltroArchivio &filtro, qint64 idCliente, int mese = 0);
// One of them prepared with its parameters bound, ready to step through.
db::Query prepara(db::Connection &connessione, const QueryArchivio &q);
// The rows of a query that gives the list columns in their order: ID, flag ("S"), number, date,
// customer, taxable amount, tax, reason, invoice number and invoice date.
std::vector<RigaArchivio> LeggiRighe(db::Connection &connessione, const QueryArchivio &q);

// The months (index 1 to 12) in which the rows have a document.
std::array<bool, 13> mesiConDocumenti(const std::vector<RigaArchivio> &righe);

struct ClienteArchivio {
    qint64 id;
    QString nome;
};
// Every row of Clienti, customers and suppliers alike, by name.
std::vector<ClienteArchivio> ClientiArchivio(db::Connection &connessione);
QString queryClientiArchivio();

// Customers for a tree of tens of thousands: ids in one array, the names one after another in one
// buffer, so that a list read again refills the memory of the last instead of one string per name.
struct ElencoClienti {
    std::vector<qint64> id;
    std::vector<qsizetype> inizio; // where each name starts in `nomi`; it ends where the next starts
    QString nomi;

    std::size_t size() const { return id.size(); }
    QStringView nome(std::size_t i) const;
    void svuota(); // keeps the memory
    void aggiungi(qint64 idCliente, QStringView nome);
};
// The rows of ClientiArchivio into `elenco` (emptied first), but the customer `escluso`.
void LeggiClientiArchivio(db::Connection &connessione, ElencoClienti &elenco, std::optional<qint64> escluso = {});

} // namespace archivio
