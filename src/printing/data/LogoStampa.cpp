/*
 * Reads a logo file into a result that never throws. It turns the problems one print collects into
 * a single warning that lets the print go on.
 */
#include "printing/data/LogoStampa.h"

#include "platform/Errore.h"
#include "platform/FileImmagine.h"
#include "platform/interaction/DialogService.h"

namespace modStampe {

LogoStampa LeggiLogoStampa(const QString &percorso)
{
    try {
        return {immagini::LeggiFileImmagine(percorso).immagine, {}};
    } catch (const Errore &errore) {
        // A missing file yields an empty result with no problem, so it is left out silently; any
        // other Errore keeps its description.
        if (errore.numero() == immagini::FileImmagineNonTrovato)
            return {};
        return {{}, errore.descrizione()};
    }
}

void AvvisaLoghiNonStampati(const QStringList &problemi, const QString &titolo)
{
    if (problemi.isEmpty())
        return;
    // The closing sentence agrees in number with the count of problems, which are listed one per
    // line above it.
    const QString seguito = problemi.size() == 1 ? QStringLiteral("La stampa prosegue senza questo logo.")
                                                 : QStringLiteral("La stampa prosegue senza questi loghi.");
    ui::messaggio(problemi.join(QLatin1Char('\n')) + QLatin1Char('\n') + seguito, ui::Icona::Esclamazione, titolo);
}

} // namespace modStampe
