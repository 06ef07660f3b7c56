/*
 * Runs the lookups on the shared connection from modMain, each true when at least one row matches
 * all three texts; LIMIT 1 keeps the query to a single row. The essentials check shows its message
 * with genitore as the parent window.
 */
#include "customers/data/modAnagrafiche.h"

#include "core/data/modMain.h"
#include "platform/interaction/DialogService.h"

namespace modAnagrafiche {

bool VerificaClienteEsistente(const QString &Cliente, const QString &Indirizzo, const QString &Citta)
{
    auto query = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT IDCliente FROM Clienti WHERE Cliente = ? AND Indirizzo = ? AND Citta = ? LIMIT 1"));
    query.bindTutti({Cliente, Indirizzo, Citta});
    return query.next();
}

bool VerificaComuneEsistente(const QString &Comune, const QString &Provincia, const QString &Cap)
{
    auto query = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT IDCodiceComune FROM Comuni WHERE Comune = ? AND Provincia = ? AND Cap = ? LIMIT 1"));
    query.bindTutti({Comune, Provincia, Cap});
    return query.next();
}

bool ControllaDatiEssenzialiComune(const QString &Comune, const QString &Provincia, const QString &Cap, QWidget *genitore)
{
    // Each text must be non-empty after trimming; a single missing one is enough for the message
    // and false.
    if (!Comune.trimmed().isEmpty() && !Provincia.trimmed().isEmpty() && !Cap.trimmed().isEmpty())
        return true;
    ui::messaggio(QStringLiteral("Attenzione. Mancano alcuni dati essenziali!"), ui::Icona::Informazione,
                  QStringLiteral("Tabella Comuni"), ui::Pulsanti::Ok, genitore);
    return false;
}

} // namespace modAnagrafiche
