#pragma once
// The calculator of a load window: the number of article lines and the sum of their totals. A load
// has no VAT: every line falls into the first group, with no code and rate 0.
#include "documents/data/clsCalcoli.h"
#include "warehouse/data/RigaMagazzino.h"

#include <vector>

namespace magazzino {

class clsCalcoliMagazzino
{
public:
    // Descriptive lines are neither counted nor summed. A sum beyond the range of an amount is
    // error 6; the lines are counted all the same and the totals are 0.
    void Calcola(const std::vector<RigaMagazzino> &righe);

    // Group `intIndice` (1 to 5); outside 1 to 5 error 9.
    const documenti::VoceRiepilogoIva &gruppo(int intIndice) const;

    int NumeroRigheValide() const { return m_righeValide; }
    Valuta TotaleImportoVoci() const { return m_totaleVoci; }
    Valuta TotaleImportoImponibile() const { return m_riepilogo[0].Imponibile; }
    Valuta TotaleImportoImposta() const { return Valuta(); }
    Valuta TotaleImportoDocumento() const { return m_totaleVoci; }

private:
    documenti::RiepilogoIva m_riepilogo{};
    int m_righeValide = 0;
    Valuta m_totaleVoci;
};

} // namespace magazzino
