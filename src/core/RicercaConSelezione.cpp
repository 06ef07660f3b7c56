#include "core/RicercaConSelezione.h"

#include "core/frmSelezioneRecord.h"
#include "platform/db/Query.h"
#include "platform/ui/ModelloElencoSelezione.h"
#include "platform/ui/clsCursorWait.h"

#include <QApplication>

namespace RicercaConSelezione {

qint32 Esegui(db::Query &query, const QList<int> &colonne, const QString &testoNull,
              const std::function<std::unique_ptr<FinestraSelezione>()> &creaElenco)
{
    clsCursorWait attesa;
    if (!query.next())
        return -1;
    const qint32 primo = qint32(query.intero(0));
    QStringList testiPrimo;
    testiPrimo.reserve(colonne.size());
    for (int colonna : colonne)
        testiPrimo.append(query.isNull(colonna) ? testoNull : query.testo(colonna));
    if (!query.next())
        return primo;

    std::unique_ptr<FinestraSelezione> elenco = creaElenco();
    elenco->modello()->aggiungiRiga(ui::ModelloElencoSelezione::chiaveDaId(primo), testiPrimo);
    do
        elenco->aggiungiRigaCorrente(query, 0, colonne, testoNull);
    while (query.next());
    elenco->ordinaPer(0);
    elenco->evidenziaPrimaRiga();
    elenco->exec();
    const qint32 scelto = elenco->risultato();
    return scelto == 0 ? -2 : scelto;
}

qint32 Esegui(db::Query &query, const QList<Colonna> &colonne, QWidget *genitore)
{
    QList<int> colonneQuery;
    for (const Colonna &colonna : colonne)
        colonneQuery.append(colonna.colonnaQuery);
    return Esegui(query, colonneQuery, QStringLiteral(" "), [&] {
        auto elenco = std::make_unique<frmSelezioneRecord>(genitore ? genitore : QApplication::activeWindow());
        for (const Colonna &colonna : colonne)
            elenco->aggiungiColonna(colonna.intestazione, colonna.percentuale);
        return elenco;
    });
}

} // namespace RicercaConSelezione
