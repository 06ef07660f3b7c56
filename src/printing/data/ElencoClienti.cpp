/*
 * Builds the print of the customer or supplier list. It runs one query over Clienti ordered by
 * name, takes its rows as the main table, and sets the heading label's caption to match the chosen
 * list.
 */
#include "printing/data/ElencoClienti.h"

#include "core/data/modMain.h"
#include "platform/db/Query.h"
#include "printing/data/RigheQuery.h"

namespace modStampe {

PreparazioneStampa PreparaElencoClienti(ElencoAnagrafiche elenco)
{
    const bool fornitori = elenco == ElencoAnagrafiche::Fornitori;
    // Both statements take one parameter, so the single bind of "F" selects suppliers in one and
    // excludes them in the other. NULL is tested apart because NULL <> 'F' is not true in SQL.
    auto query = modMain::ConnessioneDB().prepara(
        fornitori ? QStringLiteral("SELECT * FROM Clienti WHERE Tipo = ? AND IDCliente <> -1 ORDER BY Cliente")
                  : QStringLiteral("SELECT * FROM Clienti WHERE (Tipo <> ? OR Tipo IS NULL) AND IDCliente <> -1 "
                                   "ORDER BY Cliente"));
    query.bind(1, QStringLiteral("F"));
    PreparazioneStampa stampa;
    stampa.layout = QStringLiteral("arptElencoClientivb");
    stampa.nomeFile = fornitori ? QStringLiteral("Elenco fornitori") : QStringLiteral("Elenco clienti");
    stampa.dati.principale = LeggiRighe(query);
    stampa.controlli.push_back({QStringLiteral("H"), QStringLiteral("Label1"),
                                fornitori ? QStringLiteral("Elenco Fornitori") : QStringLiteral("Elenco Clienti"),
                                {}, {}, {}});
    return stampa;
}

} // namespace modStampe
