#pragma once
// The calculator of one document window: from the window's lines, the number of article lines,
// their sum, the VAT summary of at most five groups, the taxable amount, the tax and the document
// total. It holds no window: the window hands it its lines at each Calcola.
#include "core/data/clsTabellaCodiciIVA.h"
#include "documents/data/RigaDettaglio.h"
#include "platform/money/Valuta.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace documenti {

// One VAT group of a document.
struct VoceRiepilogoIva {
    QString CodiceIva; // "" while the group is free
    int AliquotaIva = 0; // whole percent
    QString Descrizione;
    Valuta Imponibile; // sum of the group's line totals
    Valuta Imposta; // on the whole Imponibile, to the cent
    Valuta Totale; // Imponibile + Imposta
};

// Groups 1 to 5 are elements 0 to 4; the used ones first, in the order their codes first appear.
inline constexpr int NumeroGruppiIva = 5;
using RiepilogoIva = std::array<VoceRiepilogoIva, NumeroGruppiIva>;

// The tax of a VAT group: the rate on the group's whole taxable amount, rounded once to the cent.
Valuta ImpostaGruppoIva(Valuta imponibile, int aliquota);

class clsCalcoli
{
public:
    // A group index outside 1 to 5, or a sixth VAT code in one document.
    static constexpr int ErroreIndice = 9;
    // An article line without a VAT code.
    static constexpr int ErroreCodiceMancante = 5;

    // Rates and descriptions from the program's VAT table, as it is at each Calcola.
    clsCalcoli() = default;
    // Rates and descriptions from these codes instead (tools that work without the program's context).
    explicit clsCalcoli(std::vector<VoceCodiceIva> codici) : m_codici(std::move(codici)) {}

    // Recomputes everything from the lines; descriptive lines are skipped. A sixth VAT code
    // (error 9) or an article line without a code (error 5) is refused with an Errore, and the
    // calculator is then left as for a document without lines, so nothing half-computed is read.
    void Calcola(const std::vector<RigaDettaglio> &righe);

    // Group `intIndice` (1 to 5) as the last Calcola left it; outside 1 to 5 error 9.
    int GetAliquotaIVA(int intIndice) const;
    Valuta GetImportoIVA(int intIndice) const;
    Valuta GetImponibile(int intIndice) const;
    QString GetDescrizioneAliquotaIva(int intIndice) const;
    QString GetCodiceAliquotaIVA(int intIndice) const; // "" for a free group

    int NumeroRigheValide() const { return m_righeValide; }
    Valuta TotaleImportoVoci() const { return m_totaleVoci; }
    Valuta TotaleImportoImponibile() const { return m_totaleImponibile; }
    Valuta TotaleImportoImposta() const { return m_totaleImposta; }
    Valuta TotaleImportoDocumento() const { return m_totaleDocumento; }
    // Overwrite a total until the next Calcola.
    void setTotaleImportoImposta(Valuta v) { m_totaleImposta = v; }
    void setTotaleImportoDocumento(Valuta v) { m_totaleDocumento = v; }

    const RiepilogoIva &riepilogo() const { return m_riepilogo; }

private:
    const VoceRiepilogoIva &gruppo(int intIndice) const;
    const std::vector<VoceCodiceIva> &codici() const;

    std::optional<std::vector<VoceCodiceIva>> m_codici;
    RiepilogoIva m_riepilogo{};
    int m_righeValide = 0;
    Valuta m_totaleVoci, m_totaleImponibile, m_totaleImposta, m_totaleDocumento;
};

} // namespace documenti
