#include "customers/modRicercaComuni.h"

#include "core/data/modMain.h"
#include "core/RicercaConSelezione.h"
#include "platform/Errore.h"
#include "platform/db/Query.h"

namespace modRicercaComuni {

db::Query PreparaRicerca(const QString &Testo, qint16 Campo)
{
    QString condizione;
    switch (Campo) {
    case CampoComune:
        condizione = QStringLiteral("Comune LIKE ?");
        break;
    case CampoProvincia:
        condizione = QStringLiteral("Provincia LIKE ? ORDER BY Provincia");
        break;
    case CampoCap:
        condizione = QStringLiteral("Cap LIKE ?");
        break;
    default:
        throw Errore(5, QStringLiteral("Chiamata di routine o argomento non validi: campo %1.").arg(Campo));
    }
    auto query = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT IDCodiceComune, Comune, Provincia, Cap FROM Comuni WHERE ") + condizione);
    query.bind(1, Testo + QStringLiteral("%"));
    return query;
}

qint32 RicercaComuni(const QString &Testo, qint16 Campo, QWidget *genitore)
{
    auto query = PreparaRicerca(Testo, Campo);
    return RicercaConSelezione::Esegui(query,
                                       {{QStringLiteral("Comune"), 35, 1},
                                        {QStringLiteral("Prov."), 10, 2},
                                        {QStringLiteral("Cap"), 15, 3}},
                                       genitore);
}

} // namespace modRicercaComuni
