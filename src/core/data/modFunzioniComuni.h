#pragma once
// Amounts as the user sees and types them. The formatting itself lives beside the money type
// (platform/money/FormatoImporti); these are the program's names for it.
#include "platform/Errore.h"
#include "platform/money/FormatoImporti.h"

namespace modFunzioniComuni {

inline QVariant FormattaImporto(const QVariant &valore) { return importi::FormattaImporto(valore); }
inline QString FormattaValuta(const QVariant &valore) { return importi::FormattaValuta(valore); }
using importi::FormattaConModello;
using importi::LeggiImporto;
using importi::LunghezzaMassimaImporto;

// Error 13 for a text typed in a field that cannot be read as its number, naming the field as the
// user knows it (its label) and the text.
Errore TipoNonCorrispondente(const QString &campo, const QString &testo);

} // namespace modFunzioniComuni
