#include "core/data/NumeroDiCifre.h"

namespace modFunzioniComuni {

std::optional<qint64> NumeroDiCifre(const QString &testo, qint64 massimo)
{
    if (testo.isEmpty())
        return std::nullopt;
    qint64 valore = 0;
    for (const QChar carattere : testo) {
        // Only ASCII digits: QChar::isDigit would let other scripts' digits through.
        if (carattere < QLatin1Char('0') || carattere > QLatin1Char('9'))
            return std::nullopt;
        valore = valore * 10 + (carattere.unicode() - '0');
        if (valore > massimo)
            return std::nullopt;
    }
    return valore;
}

} // namespace modFunzioniComuni
