/*
 * Reads the statement's rows one at a time. No row gives -1, a single row gives its ID from column
 * 0, and two or more rows fill a frmSelezioneRecord pick list that is shown modally. Once that
 * window is gone, the choice is read from modRicercaClientiFornitori::IDRecordSelezionato.
 */
#include "customers/RicercaConSelezione.h"

#include "core/frmSelezioneRecord.h"
#include "platform/db/Query.h"
#include "platform/ui/ModelloElencoSelezione.h"
#include "platform/ui/clsCursorWait.h"

#include <QApplication>
#include <memory>

namespace RicercaConSelezione {

qint32 Esegui(db::Query &query, const QList<Colonna> &colonne, QWidget *genitore)
{
    clsCursorWait attesa;
    const QString vuoto = QStringLiteral(" ");
    // Reads the current row's texts, so it must run before next() moves on; that is why the first
    // row's texts are kept before the second row is fetched.
    auto testiRiga = [&] {
        QStringList testi;
        testi.reserve(colonne.size());
        for (const Colonna &colonna : colonne)
            testi.append(query.isNull(colonna.colonnaQuery) ? vuoto : query.testo(colonna.colonnaQuery));
        return testi;
    };

    if (!query.next())
        return -1;
    const qint32 primo = qint32(query.intero(0));
    QStringList testiPrimo = testiRiga();
    if (!query.next())
        return primo;

    // The pick list is made only once a second row shows up, so a single match builds no window.
    auto elenco = std::make_unique<frmSelezioneRecord>(genitore ? genitore : QApplication::activeWindow());
    for (const Colonna &colonna : colonne)
        elenco->aggiungiColonna(colonna.intestazione, colonna.percentuale);
    elenco->aggiungiRiga(ui::ModelloElencoSelezione::chiaveDaId(primo), std::move(testiPrimo));
    do
        elenco->aggiungiRiga(ui::ModelloElencoSelezione::chiaveDaId(query.intero(0)), testiRiga());
    while (query.next());
    elenco->ordinaPer(0);
    elenco->evidenziaPrimaRiga();
    elenco->exec();
    elenco.reset();

    const qint32 scelto = modRicercaClientiFornitori::IDRecordSelezionato;
    // A selected ID of 0 counts as no choice and becomes -2.
    return scelto == 0 ? -2 : scelto;
}

} // namespace RicercaConSelezione
