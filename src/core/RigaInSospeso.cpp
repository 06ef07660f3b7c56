/*
 * Decides, before a registration or save, whether a line still under modification can be left
 * behind, asking only when its fields differ from the list.
 */
#include "core/RigaInSospeso.h"

#include "platform/interaction/DialogService.h"

bool RigaInSospesoRisolta(ModificaRigaInCorso &righe, const QString &titolo, QWidget *finestra)
{
    if (!righe.rigaInModifica())
        return true;
    // Nothing typed would be lost: the modification is dropped without a question.
    if (!righe.rigaCambiata()) {
        righe.AnnullaModificaDettaglio();
        return true;
    }
    switch (ui::messaggio(QStringLiteral("Attenzione! La riga in modifica non e' stata aggiornata.\n"
                                         "Vuoi aggiornare la riga prima di registrare il documento?"),
                          ui::Icona::Domanda, titolo, ui::Pulsanti::SiNoAnnulla, finestra)) {
    case ui::Risposta::Si:
        righe.AggiornaDettaglio();
        // A line still under modification after "Aggiorna" was refused by its checks, so the save
        // stops.
        return !righe.rigaInModifica();
    case ui::Risposta::No:
        righe.AnnullaModificaDettaglio();
        return true;
    default:
        return false;
    }
}
