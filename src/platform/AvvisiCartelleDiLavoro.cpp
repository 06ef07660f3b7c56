#include "platform/AvvisiCartelleDiLavoro.h"

#include "platform/CartellaDiLavoro.h"
#include "platform/interaction/DialogService.h"

#include <QDir>

void avvisaDalleCartelleDiLavoro(QWidget *genitore)
{
    for (const CartellaDiLavoro::FileConservato &conservato : CartellaDiLavoro::conservatiDaDire())
        ui::messaggio(QStringLiteral("Un'operazione interrotta aveva lasciato in una cartella di lavoro l'unica copia del "
                                     "file '%1' com'era prima dell'operazione: è stata conservata come '%2'.")
                          .arg(QDir::toNativeSeparators(conservato.file), QDir::toNativeSeparators(conservato.copia)),
                      ui::Icona::Esclamazione, QStringLiteral("Quorvel"), ui::Pulsanti::Ok, genitore);
    for (const QString &cartella : CartellaDiLavoro::nonRiservateDaDire())
        ui::messaggio(QStringLiteral("Nella cartella '%1' i permessi dei file non possono essere impostati (una cartella "
                                     "condivisa senza i permessi di Unix): i file che Quorvel vi scrive, finché non "
                                     "sono completi, possono essere letti o sostituiti dagli altri utenti della cartella.")
                          .arg(QDir::toNativeSeparators(cartella)),
                      ui::Icona::Esclamazione, QStringLiteral("Quorvel"), ui::Pulsanti::Ok, genitore);
}
