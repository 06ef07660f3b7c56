/*
 * Only an entry that opens a window or runs a routine needs something set; any other kind is
 * always available.
 */
#include "core/VociMenu.h"

namespace MenuPrincipale {

bool Voce::disponibile() const
{
    switch (azione) {
    case Azione::Finestra:
        return bool(finestra);
    case Azione::Routine:
        return bool(routine);
    case Azione::Nessuna:
    case Azione::Principale:
        break;
    }
    return true;
}

} // namespace MenuPrincipale
