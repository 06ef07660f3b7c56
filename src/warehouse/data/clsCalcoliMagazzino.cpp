/*
 * Keeps the figures of a load. Calcola resets the count, the total and the VAT summary, then fills
 * them from the valid lines, putting the whole sum into the first group. gruppo reads a group by a
 * 1-based index.
 */
#include "warehouse/data/clsCalcoliMagazzino.h"

#include "platform/Errore.h"

namespace magazzino {

void clsCalcoliMagazzino::Calcola(const std::vector<RigaMagazzino> &righe)
{
    m_riepilogo = documenti::RiepilogoIva{};
    m_righeValide = 0;
    m_totaleVoci = Valuta();
    // Counted first: the count stands even when the sum goes beyond the range of an amount.
    for (const RigaMagazzino &riga : righe)
        if (riga.valida())
            ++m_righeValide;
    Valuta voci;
    for (const RigaMagazzino &riga : righe)
        if (riga.valida())
            voci += riga.totale;
    m_totaleVoci = voci;
    // Only the first group is filled; the others stay as the reset left them.
    documenti::VoceRiepilogoIva &primo = m_riepilogo[0];
    primo.Imponibile = voci;
    primo.Totale = voci;
}

const documenti::VoceRiepilogoIva &clsCalcoliMagazzino::gruppo(int intIndice) const
{
    // Index 1 maps to element 0; anything outside 1 to NumeroGruppiIva throws ErroreIndice.
    if (intIndice < 1 || intIndice > documenti::NumeroGruppiIva)
        throw Errore(documenti::clsCalcoli::ErroreIndice,
                     QStringLiteral("Indice non compreso nell'intervallo: il gruppo %1 non esiste (i gruppi vanno da 1 "
                                    "a 5).")
                         .arg(intIndice));
    return m_riepilogo[std::size_t(intIndice - 1)];
}

} // namespace magazzino
