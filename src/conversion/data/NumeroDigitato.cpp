/*
 * Reads a typed document number by handing the text and the 32-bit ceiling to NumeroDiCifre, then
 * narrowing any result to qint32.
 */
#include "conversion/data/NumeroDigitato.h"

#include "core/data/NumeroDiCifre.h"

#include <limits>

namespace conversione {

std::optional<qint32> NumeroDigitato(const QString &testo)
{
    const auto numero = modFunzioniComuni::NumeroDiCifre(testo, std::numeric_limits<qint32>::max());
    return numero ? std::optional<qint32>(qint32(*numero)) : std::nullopt;
}

} // namespace conversione
