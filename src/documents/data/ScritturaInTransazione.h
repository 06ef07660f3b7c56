#pragma once
// A save of several rows: all of it in one transaction, or nothing and the user told why.
#include "documents/data/RegistrazioneDocumento.h"
#include "platform/Errore.h"
#include "platform/db/Transazione.h"

#include <optional>

namespace documenti {

// The box that tells the user why a save was given up: whether the transaction had begun, the error,
// the routine and the module.
using BoxErroreTransazione = void (*)(bool transazioneAperta, const Errore &errore, const QString &routine,
                                      const QString &modulo, QWidget *genitore);

// Runs `scrivi(connessione)` in one transaction and gives what it returns. An error rolls the
// transaction back before the user reads the message (`box`: by default "Errore n." when it could
// not begin, "Attenzione! Operazione annullata ..." once it had), and nothing is given.
template <class Scrivi>
auto ScriviInTransazione(db::Connection &connessione, Scrivi scrivi, const QString &routine, const QString &modulo,
                         QWidget *genitore, BoxErroreTransazione box = MostraOperazioneAnnullata)
    -> std::optional<decltype(scrivi(connessione))>
{
    std::optional<db::Transazione> transazione;
    try {
        transazione.emplace(connessione);
    } catch (const Errore &errore) {
        box(false, errore, routine, modulo, genitore);
        return std::nullopt;
    }
    try {
        auto risultato = scrivi(connessione);
        transazione->conferma();
        return risultato;
    } catch (const Errore &errore) {
        transazione.reset();
        box(true, errore, routine, modulo, genitore);
        return std::nullopt;
    }
}

} // namespace documenti
