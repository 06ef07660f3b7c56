#pragma once
// The deferred invoice: one invoice from a customer's delivery notes, in one transaction. The
// header sums the notes' totals and merges their VAT groups by code, the lines come under one
// heading line per note, the references and the notes' invoice marks are written, and the
// instalments of the last note's payment mode are stored.
#include "documents/data/clsCalcoli.h"

#include <QDate>
#include <optional>
#include <vector>

class QWidget;

namespace db {
class Connection;
}

namespace conversione {

struct RichiestaFatturaDaDDT {
    std::vector<qint64> idBolle; // the ticked notes (IDBolla), in list order
    int registro = 1;
    QDate oggi;                  // the invoice date, and the date the notes are marked with
};

struct FatturaDaDDTEmessa {
    qint64 idFattura = 0;
    qint32 numero = 0;
};

// What the writing gives back: the invoice, or nothing written because the notes bring more VAT
// codes than an invoice holds.
struct EsitoFatturaDaDDT {
    std::optional<FatturaDaDDTEmessa> fattura;
    bool troppiCodiciIva = false;
};

// The VAT groups of the notes merged: a slot joins the group of the same code (compared exactly),
// or takes the first free group with its code, rate and description. Each group's tax is then
// computed on its merged taxable amount, as the calculator does for a document. False, with the
// groups as far as they went, when a sixth code finds no free group.
bool UnisciRiepilogoIva(documenti::RiepilogoIva &gruppi, const documenti::RiepilogoIva &slot);

// Writes the invoice on `connessione`, which must be inside a transaction; the caller rolls back on
// an error (a note not found among the working year's and register's, or already invoiced, a missing
// value, a database error).
EsitoFatturaDaDDT ScriviFatturaDaDDT(db::Connection &connessione, const RichiestaFatturaDaDDT &richiesta);

// The whole emission as the window runs it: the writing in one transaction on the program's
// connection; an error rolls it back and shows the conversions' error box, a sixth VAT code is
// refused with a message. The invoice, when it was written.
std::optional<FatturaDaDDTEmessa> EmettiFatturaDaDDT(const RichiestaFatturaDaDDT &richiesta,
                                                     QWidget *genitore = nullptr);

} // namespace conversione
