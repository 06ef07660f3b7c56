/*
 * Maps the codec's icon to the dialog service's, using no icon for any other value, and shows the
 * text with Ok and an empty title.
 */
#include "maintenance/MessaggiCodec.h"

#include "platform/interaction/DialogService.h"

void mostraMessaggioCodec(const QString &testo, clsHuffman::MessageIcon icona, QWidget *genitore)
{
    ui::Icona comeIcona = ui::Icona::Nessuna;
    if (icona == clsHuffman::MessageIcon::Information)
        comeIcona = ui::Icona::Informazione;
    else if (icona == clsHuffman::MessageIcon::Exclamation)
        comeIcona = ui::Icona::Esclamazione;
    ui::messaggio(testo, comeIcona, {}, ui::Pulsanti::Ok, genitore);
}
