#pragma once
// A pro-forma turned into an invoice or a delivery note, in one transaction: the header copied with
// the pro-forma's customer, totals, VAT groups and notes, numbered next in the working year and
// register and dated on the day; every line copied as it is, in order; for the invoice, the
// instalments of the pro-forma's payment mode. The pro-forma itself is only read.
#include "archive/data/ElenchiArchivio.h"
#include "platform/money/Valuta.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace db {
class Connection;
}

namespace conversione {

// One row of the pro-forma list.
struct ProformaElenco {
    qint64 id = 0;        // IDFattura
    qint32 numero = 0;    // NumeroDocumento
    QString data;         // DataDocumento as stored (ISO)
    QString cliente;      // the first line of the customer's name
    Valuta totale;        // TotaleDocumento
};

// The pro-formas of the year and register whose customer exists, in number order.
archivio::QueryArchivio queryElencoProforma(qint64 anno, int registro);
std::vector<ProformaElenco> ElencoProforma(db::Connection &connessione, qint64 anno, int registro);

// The lire equivalent of an amount with thousands separators and no decimals; empty for 0.
QString TestoLire(Valuta importo);

enum class Destinazione { Fattura, DDT };

struct DocumentoCreato {
    qint64 id = 0;      // IDFattura or IDBolla
    qint32 numero = 0;
};

// Writes the document on the program's connection, which must be inside a transaction; the caller
// rolls back on an error (a pro-forma not of the working year and register, a missing payment mode or
// total for an invoice, a database error).
DocumentoCreato ScriviDocumentoDaProforma(db::Connection &connessione, Destinazione destinazione, qint64 idProforma,
                                          int registro, const QDate &oggi);

// The whole conversion as the window runs it: nothing selected (`idProforma` empty) or any error
// writes nothing and shows the conversions' error box, naming the routine and the module.
std::optional<DocumentoCreato> CreaDocumentoDaProforma(Destinazione destinazione, std::optional<qint64> idProforma,
                                                       int registro, const QDate &oggi, QWidget *genitore = nullptr);

} // namespace conversione
