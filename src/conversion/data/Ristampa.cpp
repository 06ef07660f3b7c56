/*
 * Looks up a document for reprinting: it picks the table by kind, queries that table by number,
 * year and register, and maps the row it finds to a print kind. Fatture rows are split by their
 * delivery-note mark and their document type.
 */
#include "conversion/data/Ristampa.h"

#include "core/data/modMain.h"
#include "platform/db/Query.h"

namespace conversione {

namespace {
constexpr int NotaDiCredito = 4;
constexpr int NotaDiDebito = 5;
} // namespace

std::optional<StampaDocumentoTrovato> VerificaEsistenzaDocumento(TipoRistampa tipo, const documenti::ChiaveDocumento &chiave)
{
    // The table goes into the SQL text: only these three.
    QString sql;
    switch (tipo) {
    case TipoRistampa::DDT: sql = QStringLiteral("SELECT NumeroDocumento FROM Bolle"); break;
    case TipoRistampa::Fattura: sql = QStringLiteral("SELECT RiferimentoBolla, TipoDocumento FROM Fatture"); break;
    case TipoRistampa::Proforma: sql = QStringLiteral("SELECT NumeroDocumento FROM Proforma"); break;
    }
    // An enum value outside the three cases leaves the text empty, so nothing is found and no
    // query runs.
    if (sql.isEmpty())
        return std::nullopt;
    auto riga = modMain::ConnessioneDB().prepara(
        sql + QStringLiteral(" WHERE NumeroDocumento = ? AND AnnoDocumento = ? AND NumeroRegistro = ? LIMIT 1"));
    riga.bindTutti({qint64(chiave.numero), qint64(chiave.anno), qint64(chiave.registro)});
    if (!riga.next())
        return std::nullopt;
    if (tipo != TipoRistampa::Fattura)
        return StampaDocumentoTrovato{int(tipo), false};
    // This check comes before the type, so a row whose RiferimentoBolla is "S" in any case prints
    // as kind 2 from notes, even when it is a credit or debit note.
    if (riga.testo(0).compare(QLatin1String("S"), Qt::CaseInsensitive) == 0)
        return StampaDocumentoTrovato{2, true};
    const qint64 tipoDocumento = riga.intero(1);
    if (tipoDocumento == NotaDiCredito || tipoDocumento == NotaDiDebito)
        return StampaDocumentoTrovato{int(tipoDocumento), false};
    return StampaDocumentoTrovato{2, false};
}

} // namespace conversione
