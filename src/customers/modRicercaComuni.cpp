/*
 * Builds and runs the municipality search. PreparaRicerca maps the kind to a column, takes its
 * begins-with condition from db::iniziaCon and binds it. RicercaComuni shows the rows through
 * RicercaConSelezione::Esegui with three columns.
 */
#include "customers/modRicercaComuni.h"

#include "core/data/modMain.h"
#include "core/RicercaConSelezione.h"
#include "platform/Errore.h"
#include "platform/db/Query.h"
#include "platform/db/RicercaPerInizio.h"

namespace modRicercaComuni {

db::Query PreparaRicerca(const QString &Testo, qint16 Campo)
{
    // Every kind is a "begins with" search; the name's unique index serves its own.
    QString colonna, ordine;
    // Only the province search is ordered, by Provincia. A kind outside 0 to 2 throws error 5.
    // With Campo 2 and "20", the rows whose Cap begins with "20" are found.
    switch (Campo) {
    case CampoComune:
        colonna = QStringLiteral("Comune");
        break;
    case CampoProvincia:
        colonna = QStringLiteral("Provincia");
        ordine = QStringLiteral(" ORDER BY Provincia");
        break;
    case CampoCap:
        colonna = QStringLiteral("Cap");
        break;
    default:
        throw Errore(5, QStringLiteral("Chiamata di routine o argomento non validi: campo %1.").arg(Campo));
    }
    const db::CondizioneInizio condizione = db::iniziaCon(colonna, Testo);
    auto query = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT IDCodiceComune, Comune, Provincia, Cap FROM Comuni WHERE ") + condizione.sql + ordine);
    condizione.lega(query);
    return query;
}

qint32 RicercaComuni(const QString &Testo, qint16 Campo, QWidget *genitore)
{
    auto query = PreparaRicerca(Testo, Campo);
    // Each entry is a heading, a number and the statement's column shown, 1 Comune to 3 Cap.
    return RicercaConSelezione::Esegui(query,
                                       {{QStringLiteral("Comune"), 35, 1},
                                        {QStringLiteral("Prov."), 10, 2},
                                        {QStringLiteral("Cap"), 15, 3}},
                                       genitore);
}

} // namespace modRicercaComuni
