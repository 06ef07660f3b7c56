#pragma once
// The data of the customer and supplier lists: every row of Clienti of the kind, by name, in the
// flat layout `arptElencoClientivb`. The placeholder customer -1 (the "no customer" row of the
// documents) is nobody's entry and is left out.
#include "printing/data/PreparazioneStampa.h"

namespace modStampe {

enum class ElencoAnagrafiche { Clienti, Fornitori };

// Customers are every row whose Tipo is not "F" (an empty Tipo included); suppliers those with "F".
PreparazioneStampa PreparaElencoClienti(ElencoAnagrafiche elenco);

} // namespace modStampe
