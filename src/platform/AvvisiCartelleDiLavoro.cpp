/*
 * Shows one exclamation message box, with a single Ok button, for each folder where a work
 * folder's permissions could not be restricted, naming that folder with native separators.
 */
#include "platform/AvvisiCartelleDiLavoro.h"

#include "platform/CartellaDiLavoro.h"
#include "platform/interaction/DialogService.h"

#include <QDir>

void avvisaDalleCartelleDiLavoro(QWidget *genitore)
{
    // nonRiservateDaDire hands over the pending list and empties it, and each folder is recorded
    // only once per run, so no folder is warned about twice.
    for (const QString &cartella : CartellaDiLavoro::nonRiservateDaDire())
        ui::messaggio(QStringLiteral("Nella cartella '%1' i permessi dei file non possono essere impostati (una cartella "
                                     "condivisa senza i permessi di Unix): i file che Quorvel vi scrive, finché non "
                                     "sono completi, possono essere letti o sostituiti dagli altri utenti della cartella.")
                          .arg(QDir::toNativeSeparators(cartella)),
                      ui::Icona::Esclamazione, QStringLiteral("Quorvel"), ui::Pulsanti::Ok, genitore);
}
