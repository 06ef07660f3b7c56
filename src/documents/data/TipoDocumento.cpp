/*
 * Holds a fixed table giving each document kind its title, header and line tables, link column and
 * instalment flag. The lookups index that table by the kind's number and the other functions build
 * on datiTipo.
 */
#include "documents/data/TipoDocumento.h"

#include <array>

namespace documenti {

namespace {

const std::array<DatiTipoDocumento, 5> &tipi()
{
    // The rows follow the enum's numbering, since datiTipo finds a kind at its value minus 1.
    static const std::array<DatiTipoDocumento, 5> elenco{{
        {QStringLiteral("Documento di Trasporto"), QStringLiteral("Bolle"), QStringLiteral("Bolle_Dettagli"),
         QStringLiteral("IDBolla"), false},
        {QStringLiteral("Fattura"), QStringLiteral("Fatture"), QStringLiteral("Fatture_Dettagli"),
         QStringLiteral("IDFattura"), true},
        {QStringLiteral("Preventivo di Spesa"), QStringLiteral("Proforma"), QStringLiteral("Proforma_Dettagli"),
         QStringLiteral("IDFattura"), false},
        {QStringLiteral("Nota di credito"), QStringLiteral("Fatture"), QStringLiteral("Fatture_Dettagli"),
         QStringLiteral("IDFattura"), true},
        {QStringLiteral("Nota di debito"), QStringLiteral("Fatture"), QStringLiteral("Fatture_Dettagli"),
         QStringLiteral("IDFattura"), true},
    }};
    return elenco;
}

} // namespace

const DatiTipoDocumento &datiTipo(TipoDocumento tipo)
{
    // at() throws std::out_of_range for a value outside 1 to 5 rather than reading past the table.
    return tipi().at(static_cast<int>(tipo) - 1);
}

std::optional<TipoDocumento> tipoDaNumero(int numero)
{
    // Numbers outside 1 to 5 are rejected here, before any cast to the enum.
    if (numero < 1 || numero > 5)
        return std::nullopt;
    return static_cast<TipoDocumento>(numero);
}

bool inFatture(TipoDocumento tipo)
{
    // Decided by header table name, so kinds 2, 4 and 5 answer true and kinds 1 and 3 answer
    // false.
    return datiTipo(tipo).tabellaTestata == QLatin1String("Fatture");
}

} // namespace documenti
