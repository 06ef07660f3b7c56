#pragma once
// The delivery notes the deferred-invoice window lists: one customer's, of the working year and one
// register, the whole year or one month, in number order; and which of them may be invoiced.
#include "archive/data/ElenchiArchivio.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace conversione {

struct BollaDaFatturare {
    qint64 id = 0;          // IDBolla
    qint32 numero = 0;      // NumeroDocumento
    QString data;           // DataDocumento as stored (ISO)
    QString causale;        // CausaleTrasporto
    QString tipo;           // the reason's letter; empty when NULL
    bool emessaFattura = false; // EmessaFattura is exactly "S"
    std::optional<qint64> numeroFattura;  // NULL: never set
    std::optional<QString> dataFattura;   // NULL: never invoiced; "" after a cancelled invoice

    // Not invoiced and its reason neither "R" (return) nor "C" (sample): the only notes a
    // deferred invoice may take.
    bool fatturabile() const;
    // "sx" (invoiced) or "nx" followed by the ID.
    QString chiave() const;
    // The month (1 to 12) of its date, 0 when it has none.
    int mese() const;
};

// The customer's notes of `anno` and `registro`; `mese` 1 to 12 keeps those dated in that month.
archivio::QueryArchivio queryBolleDaFatturare(qint64 anno, int registro, qint64 idCliente, int mese = 0);
std::vector<BollaDaFatturare> BolleDaFatturare(db::Connection &connessione, qint64 anno, int registro,
                                               qint64 idCliente, int mese = 0);

// The months (1 to 12) in which the notes are dated, whatever they may be.
std::array<bool, 13> mesiConBolle(const std::vector<BollaDaFatturare> &bolle);

// The texts of columns 5 and 6 of a row: the invoice number ("-" when 0), the invoice date
// (dd/mm/yyyy; "-" when NULL, empty after a cancelled invoice).
QString testoNumeroFattura(const BollaDaFatturare &bolla);
QString testoDataFattura(const BollaDaFatturare &bolla);

} // namespace conversione
