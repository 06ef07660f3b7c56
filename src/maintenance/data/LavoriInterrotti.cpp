#include "maintenance/data/LavoriInterrotti.h"

#include "core/data/ContestoProgramma.h"
#include "platform/AvvisiCartelleDiLavoro.h"
#include "platform/CartellaDiLavoro.h"
#include "platform/Errore.h"
#include "platform/NomiDatati.h"
#include "platform/NomiDelFile.h"
#include "platform/interaction/DialogService.h"

#include <QDir>
#include <QFileInfo>

namespace manutenzione {

void rimuoviLavoriInterrotti(const QString &percorso)
{
    // The operations work beside the file a link leads to.
    const QString reale = QFileInfo(percorso).canonicalFilePath();
    CartellaDiLavoro::rimuoviAbbandonate(QFileInfo(reale.isEmpty() ? percorso : reale).absolutePath());
}

QList<NomeDatatoRimasto> rimuoviNomiDatatiRimasti()
{
    // The restore gives the previous database its dated name before the new file takes the
    // database's: stopped in between, both names are the database in use.
    const ContestoProgramma &programma = contesto();
    const QFileInfo reale(programma.percorsoReale());
    QList<NomeDatatoRimasto> rimasti;
    for (const QString &nome : nomiDelFileIn(reale.absolutePath(), programma.descrittoreFile())) {
        if (!eNomeDatato(QFileInfo(nome).fileName(), reale.fileName()))
            continue;
        NomeDatatoRimasto rimasto{nome};
        try {
            const CartellaDiLavoro lavoro(reale.absolutePath());
            rimasto.rimosso = lavoro.ritira(QFileInfo(nome).fileName(), programma.descrittoreFile());
        } catch (const Errore &errore) {
            qWarning("%s stays: %s", qUtf8Printable(nome), qUtf8Printable(errore.descrizione()));
        }
        rimasti << rimasto;
    }
    return rimasti;
}

void concludiLavoriInterrotti(const QString &percorsoDatabase)
{
    rimuoviLavoriInterrotti(percorsoDatabase);
    for (const NomeDatatoRimasto &rimasto : rimuoviNomiDatatiRimasti()) {
        const QString detto =
            rimasto.rimosso
                ? QStringLiteral("Il nome '%2', che il ripristino interrotto aveva lasciato allo stesso file, è stato "
                                 "rimosso.")
                : QStringLiteral("Il nome '%2', che il ripristino interrotto ha lasciato allo stesso file, non può "
                                 "essere rimosso: rimuoverlo prima di un altro ripristino o di una compattazione.");
        ui::messaggio((QStringLiteral("Un ripristino del database non è stato completato: il database '%1' è ancora quello "
                                      "di prima del ripristino. ") +
                       detto)
                          .arg(QDir::toNativeSeparators(percorsoDatabase), QDir::toNativeSeparators(rimasto.nome)),
                      ui::Icona::Esclamazione, QStringLiteral("Quorvel"));
    }
    avvisaDalleCartelleDiLavoro();
}

} // namespace manutenzione
