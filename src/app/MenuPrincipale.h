#pragma once
// The main window's menu tree in display order, and what each entry opens. This is the one place
// where the windows and routines of the subsystems plug into the menu: an entry whose window or
// routine is still missing stays in the tree, disabled.
#include "core/VociMenu.h"

#include <QList>

namespace MenuPrincipale {

// Every entry of the menu tree, in display order.
QList<Voce> Voci();

} // namespace MenuPrincipale
