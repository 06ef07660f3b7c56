/*
 * Sends dialogs to a replaceable service. dialoghi() returns the one set through impostaDialoghi,
 * or a QtDialogService made on first use, and messaggio uses the program's title when none is
 * given.
 */
#include "platform/ui/DialogService.h"

#include "platform/ui/QtDialogService.h"

namespace ui {

namespace {
DialogService *servizioImpostato = nullptr;
}

DialogService &dialoghi()
{
    static QtDialogService reale;
    return servizioImpostato ? *servizioImpostato : reale;
}

void impostaDialoghi(DialogService *servizio)
{
    // Passing nullptr returns to the Qt service.
    servizioImpostato = servizio;
}

QString titoloProgramma()
{
    return QStringLiteral("Brivalto 2004 €uro");
}

Risposta messaggio(const QString &testo, Icona icona, const QString &titolo, Pulsanti pulsanti, QWidget *genitore)
{
    return dialoghi().mostra({testo, titolo.isEmpty() ? titoloProgramma() : titolo, icona, pulsanti}, genitore);
}

} // namespace ui
