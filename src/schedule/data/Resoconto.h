#pragma once
// The yearly invoice summary: the invoices, credit and debit notes of one register of the working
// year, narrowed by month and customer, with their sums (credit notes subtracted); and the data of
// its print and of the schedule's print. Database errors are thrown.
#include "archive/data/ElenchiArchivio.h"
#include "platform/money/SommaImporti.h"
#include "platform/money/Valuta.h"
#include "printing/data/PreparazioneStampa.h"
#include "schedule/data/Scadenzario.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace scadenzario {

struct FiltroResoconto {
    qint64 anno = 0;
    int registro = 1;
    int mese = 0;                    // 1-12; 0 for the whole year
    std::optional<qint64> idCliente; // none: every customer
    bool fatture = true;             // kinds 1 and 2
    bool noteCredito = true;         // kind 4
    bool noteDebito = true;          // kind 5
};

struct RigaResoconto {
    qint64 idFattura = 0;
    QString riferimentoBolla;
    int tipoDocumento = 0;
    qint64 numeroDocumento = 0;
    QDate dataDocumento;
    QString cliente;
    Valuta imponibile; // an empty amount counts as zero
    Valuta iva;
    Valuta totaleDocumento;
    QString modalitaPagamento;

    bool notaDiCredito() const { return tipoDocumento == 4; }
};

struct ElencoResoconto {
    std::vector<RigaResoconto> righe;
    // Credit notes subtracted, every other kind added.
    SommaImporti imponibile;
    SommaImporti iva;
    SommaImporti totale() const { return imponibile + iva; }
};

archivio::QueryArchivio queryResoconto(const FiltroResoconto &filtro);
ElencoResoconto LeggiResoconto(db::Connection &connessione, const FiltroResoconto &filtro);

// The customers the summary offers: the rows of Clienti whose Tipo is "C", by name.
std::vector<archivio::ClienteArchivio> ClientiResoconto(db::Connection &connessione);

// The six texts of a summary row: number, date, customer, taxable amount and VAT ("- " before them
// for a credit note), payment mode.
QStringList testiResoconto(const RigaResoconto &riga);

// The print of the summary (layout arptElencoFatturevb): its rows, the sums of those very rows, the
// total in lire, the number of documents and the title "ELENCO FATTURE " + the period + the year.
// A credit note's amount prints negative, as it counts.
modStampe::PreparazioneStampa PreparaElencoFatture(const ElencoResoconto &elenco, const QString &periodo, qint64 anno);

// The print of the schedule (layout arptScadenzario, landscape): the listed instalments and the
// count and balance of those very rows, headed by the texts of the three selection lists. A paid
// instalment prints a check mark.
modStampe::PreparazioneStampa PreparaStampaScadenzario(const ElencoScadenzario &elenco, const QString &periodo,
                                                        const QString &cliente, const QString &registro);

} // namespace scadenzario
