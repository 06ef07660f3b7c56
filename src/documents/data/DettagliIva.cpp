#include "documents/data/DettagliIva.h"

#include "core/data/AllineaTesto.h"
#include "core/data/modFunzioniComuni.h"
#include "documents/data/clsCalcoli.h"

namespace documenti {

QString TestoDettagliIva(const clsCalcoli &calcoli)
{
    using modMain::AllineaSinistra;
    const QString blank = QStringLiteral(" ");
    // An amount wider than its column (a billion or more) pushes the line on instead of losing
    // digits: a cut amount would read as another amount.
    auto importo = [](Valuta v) {
        return modFunzioniComuni::FormattaImporto(QVariant::fromValue(v)).toString().rightJustified(14, u' ');
    };
    // The groups of the last Calcola, not recomputed.
    QString testo;
    for (int i = 1; i <= NumeroGruppiIva; ++i) {
        const QString codice = calcoli.GetCodiceAliquotaIVA(i);
        if (codice.isEmpty())
            continue;
        testo += AllineaSinistra(codice, 3, blank) + blank
                 + AllineaSinistra(QString::number(calcoli.GetAliquotaIVA(i)) + QLatin1Char('%'), 4, blank) + blank
                 + AllineaSinistra(calcoli.GetDescrizioneAliquotaIva(i), 15, blank) + blank
                 + importo(calcoli.GetImponibile(i)) + blank + importo(calcoli.GetImportoIVA(i)) + QStringLiteral("\r\n");
    }
    return testo;
}

} // namespace documenti
