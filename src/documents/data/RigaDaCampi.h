#pragma once
// The line a line-entry window writes into its list: an article line or a descriptive line made
// from what its line-entry fields hold once they have passed their checks.
#include "documents/data/CampiDettaglio.h"
#include "documents/data/RigaDettaglio.h"

namespace documenti {

// The article line keyed `chiave`: code, article, description, unit, quantity as typed, the
// price-list number shown by the combo (0 when none is chosen), unit price ("0" for an empty
// field), the discounts given, the line total shown and the chosen VAT item.
RigaDettaglio RigaArticoloDaCampi(const CampiDettaglio &frm, const QString &chiave, const ScontiInCascata &sconti);

// The descriptive line keyed `chiave`: the code in capitals (or as typed) and the description.
RigaDettaglio RigaDescrittivaDaCampi(const CampiDettaglio &frm, const QString &chiave, bool codiceInMaiuscolo = true);

} // namespace documenti
