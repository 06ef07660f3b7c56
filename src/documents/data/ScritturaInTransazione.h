#pragma once
// A save of several rows: all of it in one transaction, or nothing and the user told why.
#include "documents/data/RegistrazioneDocumento.h"
#include "platform/Errore.h"
#include "platform/db/Transazione.h"

#include <optional>

namespace documenti {

// Runs `scrivi(connessione)` in one transaction and gives what it returns. An error rolls the
// transaction back before the user reads the message ("Errore n." when it could not begin,
// "Attenzione! Operazione annullata ..." once it had), and nothing is given.
template <class Scrivi>
auto ScriviInTransazione(db::Connection &connessione, Scrivi scrivi, const QString &routine, const QString &modulo,
                         QWidget *genitore) -> std::optional<decltype(scrivi(connessione))>
{
    std::optional<db::Transazione> transazione;
    try {
        transazione.emplace(connessione);
    } catch (const Errore &errore) {
        MostraOperazioneAnnullata(false, errore, routine, modulo, genitore);
        return std::nullopt;
    }
    try {
        auto risultato = scrivi(connessione);
        transazione->conferma();
        return risultato;
    } catch (const Errore &errore) {
        transazione.reset();
        MostraOperazioneAnnullata(true, errore, routine, modulo, genitore);
        return std::nullopt;
    }
}

} // namespace documenti
