#include "conversion/data/NumeroDigitato.h"

#include <limits>

namespace conversione {

std::optional<qint32> NumeroDigitato(const QString &testo)
{
    if (testo.isEmpty())
        return std::nullopt;
    qint64 valore = 0;
    for (const QChar carattere : testo) {
        // Only ASCII digits: QChar::isDigit would let other scripts' digits through.
        if (carattere < QLatin1Char('0') || carattere > QLatin1Char('9'))
            return std::nullopt;
        valore = valore * 10 + (carattere.unicode() - '0');
        if (valore > std::numeric_limits<qint32>::max())
            return std::nullopt;
    }
    return qint32(valore);
}

bool TestoNumeroAmmesso(const QString &testo)
{
    return testo.isEmpty() || NumeroDigitato(testo).has_value();
}

} // namespace conversione
