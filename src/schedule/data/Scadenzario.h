#pragma once
// The payment schedule of a working year: which instalments the schedule window lists for a
// selection, how each is coloured, and the writes of its in-place editing (free instalments
// included). Database errors are thrown.
#include "archive/data/ElenchiArchivio.h"
#include "platform/money/SommaImporti.h"
#include "platform/money/Valuta.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace scadenzario {

// The key of the placeholder invoice, customer and payment mode that free instalments hang on.
inline constexpr qint64 IDSegnaposto = -1;

// The warning days as the window keeps them: a whole number from 0 to GiorniMassimi.
inline constexpr qint64 GiorniMassimi = 32767;
int GiorniLimitati(qint64 giorni);

struct FiltroScadenze {
    qint64 anno = 0;
    int mese = 0;                        // 1-12; 0 for the whole year
    std::optional<qint64> idCliente;     // none: every customer
    int registro = 0;                    // 0: every register
    bool fatture = true;                 // kinds 1 and 2
    bool noteCredito = true;             // kind 4
    bool noteDebito = true;              // kind 5
    bool saldate = false;                // paid instalments
    bool nonSaldate = true;              // unpaid ones
    bool escludiNonScadute = true;       // unpaid, due after the warning days: left out
    bool inScadenza = true;              // unpaid, due within the warning days: kept
    int giorni = 0;                      // the warning days
    QDate oggi;                          // the program's local date

    // The document kinds the selection takes, as TipoDocumento values.
    QList<int> tipi() const;
};

// Appends to the query the condition on the document kinds, one bound value each (no kind: no row).
void AggiungiTipi(archivio::QueryArchivio &q, const QList<int> &tipi);

struct RigaScadenza {
    qint64 id = 0;
    qint64 idDocumento = 0;
    bool saldato = false;
    QDate scadenza;
    std::optional<Valuta> avere;
    std::optional<Valuta> dare;
    QDate dataPagamento;
    QString descrizione;
    qint64 numeroDocumento = 0;
    QDate dataDocumento;
    QString cliente;
    QString modalitaPagamento;
    int numeroRegistro = 0;
    int tipoDocumento = 0;
};

struct ElencoScadenzario {
    std::vector<RigaScadenza> righe;
    // The selection found at least one document, even if all its instalments were left out.
    bool datiPresenti = false;
    // Avere minus Dare of the listed rows (an empty amount counts as zero).
    SommaImporti saldo;
};

// The instalments the paid and due filters leave in, of the documents of the year (and of the
// placeholder invoice, whatever year it was made in) that the selection takes, in document number
// order. One statement (and, only when it lists nothing, one more to tell whether any document was
// found); the SQL and its parameters are apart so that a measure can run it bare (archivio::prepara
// binds them).
archivio::QueryArchivio queryScadenze(const FiltroScadenze &filtro);
ElencoScadenzario LeggiScadenze(db::Connection &connessione, const FiltroScadenze &filtro);

enum class Stato { Saldata, Scaduta, InScadenza, NonScaduta };
Stato statoScadenza(const RigaScadenza &riga, const QDate &oggi, int giorni);
// The text colour of a listed row: invalid (the grid's own) for a paid one.
QColor coloreScadenza(Stato stato);

// The schedule grid's columns beyond the six it shares with the documents' (ElencoScadenze).
enum ColonnaGriglia { ColNumero = 7, ColDataDocumento, ColCliente, ColPagamento, ColID, ColRegistro };
// The texts of a row for the 13 columns of the schedule grid: the flag "-1" or "0", Saldo empty.
QStringList celleGriglia(const RigaScadenza &riga);

// Editing. Each returns the number of rows it changed (0: the instalment is no longer stored).
// The columns are those of the grid: 0 paid, 1 due date, 2 Avere, 3 Dare, 5 payment date,
// 6 description; a zero or missing amount, and a missing payment date, are stored empty.
int SalvaSaldato(db::Connection &connessione, qint64 id, bool saldato);
int SalvaScadenza(db::Connection &connessione, qint64 id, const QDate &data);
int SalvaImporto(db::Connection &connessione, qint64 id, int colonna, const std::optional<Valuta> &importo);
int SalvaDataPagamento(db::Connection &connessione, qint64 id, const std::optional<QDate> &data);
int SalvaDescrizione(db::Connection &connessione, qint64 id, const QString &descrizione);
int EliminaScadenza(db::Connection &connessione, qint64 id);

// A free instalment due `oggi`, in one transaction with whichever placeholder rows are missing
// (the invoice gets the working year `anno`). Returns its key.
qint64 AggiungiScadenzaLibera(db::Connection &connessione, qint64 anno, const QDate &oggi);

} // namespace scadenzario

namespace scadenzario {

// The warning days typed in the alarm settings as they are stored: the whole part of the number,
// rounded down (2,7 gives 2), kept within 0 to 32767; a text that is no number gives 0.
int GiorniDaTesto(const QString &testo);

} // namespace scadenzario
