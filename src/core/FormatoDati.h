#pragma once
#include "platform/ui/FormatoDati.h"

namespace modFunzioniComuni {
// A new display format for a grid column, owned by `genitore` (usually the view).
inline FormatoDati *CreaFormatoDati(const QString &formato, QObject *genitore)
{
    return new FormatoDati(formato, genitore);
}
} // namespace modFunzioniComuni
