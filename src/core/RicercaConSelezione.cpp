#include "core/RicercaConSelezione.h"

#include "core/frmSelezioneRecord.h"
#include "platform/db/Query.h"
#include "platform/interaction/ClessidraDifferita.h"
#include "platform/ui/ModelloElencoSelezione.h"

#include <QApplication>
#include <QPointer>

namespace RicercaConSelezione {

namespace {

const char *const ProprietaTipo = "tipoElencoRicerca";

// A list of that kind kept by the owner from an earlier search, or nullptr.
FinestraSelezione *elencoTenuto(QWidget *proprietario, const QString &tipo)
{
    if (!proprietario)
        return nullptr;
    const auto elenchi = proprietario->findChildren<FinestraSelezione *>(Qt::FindDirectChildrenOnly);
    for (FinestraSelezione *elenco : elenchi)
        if (elenco->isHidden() && elenco->property(ProprietaTipo).toString() == tipo)
            return elenco;
    return nullptr;
}

} // namespace

qint32 Esegui(db::Query &query, const QList<int> &colonne, const QString &testoNull, QWidget *genitore,
              const QString &tipo,
              const std::function<std::unique_ptr<FinestraSelezione>(QWidget *proprietario)> &creaElenco)
{
    if (!query.next())
        return -1;
    const qint32 primo = qint32(query.intero(0));
    QStringList testiPrimo;
    testiPrimo.reserve(colonne.size());
    for (int colonna : colonne)
        testiPrimo.append(query.isNull(colonna) ? testoNull : query.testo(colonna));
    if (!query.next())
        return primo;
    // The hourglass only while a list is built and sorted, and only once that has taken a while:
    // a few thousand rows are there sooner than the pointer could change (and a lookup that finds
    // one row would pay more for the pointer than for the lookup); the list itself is shown with
    // the normal pointer.
    ClessidraDifferita attesa;

    QWidget *proprietario = genitore ? genitore : QApplication::activeWindow();
    std::unique_ptr<FinestraSelezione> senzaProprietario; // nobody to keep it for: gone after this search
    FinestraSelezione *elenco = elencoTenuto(proprietario, tipo);
    if (elenco) {
        elenco->ricomincia();
    } else {
        std::unique_ptr<FinestraSelezione> nuovo = creaElenco(proprietario);
        nuovo->setProperty(ProprietaTipo, tipo);
        elenco = nuovo.get();
        if (proprietario)
            nuovo.release(); // its owner's child from now on
        else
            senzaProprietario = std::move(nuovo);
    }

    elenco->modello()->aggiungiRiga(ui::ModelloElencoSelezione::chiaveDaId(primo), testiPrimo);
    do {
        elenco->aggiungiRigaCorrente(query, 0, colonne, testoNull);
        attesa.passo();
    } while (query.next());
    attesa.controlla();
    elenco->ordinaPer(0);
    elenco->evidenziaPrimaRiga();
    attesa.termina();
    const QPointer<FinestraSelezione> aperto(elenco);
    elenco->exec();
    if (!aperto) // its owner went away while it was open: nothing was chosen
        return -2;
    const qint32 scelto = elenco->risultato();
    elenco->accantona();
    return scelto == 0 ? -2 : scelto;
}

qint32 Esegui(db::Query &query, const QList<Colonna> &colonne, QWidget *genitore)
{
    QList<int> colonneQuery;
    QStringList intestazioni;
    for (const Colonna &colonna : colonne) {
        colonneQuery.append(colonna.colonnaQuery);
        intestazioni.append(colonna.intestazione);
    }
    return Esegui(query, colonneQuery, QStringLiteral(" "), genitore,
                  QStringLiteral("frmSelezioneRecord:") + intestazioni.join(QLatin1Char('|')),
                  [&colonne](QWidget *proprietario) {
                      auto elenco = std::make_unique<frmSelezioneRecord>(proprietario);
                      for (const Colonna &colonna : colonne)
                          elenco->aggiungiColonna(colonna.intestazione, colonna.percentuale);
                      return elenco;
                  });
}

} // namespace RicercaConSelezione
