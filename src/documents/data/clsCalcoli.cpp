#include "documents/data/clsCalcoli.h"

#include "core/data/ContestoProgramma.h"
#include "platform/Errore.h"

#include <algorithm>

namespace documenti {

namespace {

const VoceCodiceIva *cercaCodice(const std::vector<VoceCodiceIva> &codici, const QString &codice)
{
    const auto trovato = std::find_if(codici.begin(), codici.end(),
                                      [&codice](const VoceCodiceIva &voce) { return voce.CodiceIva == codice; });
    return trovato == codici.end() ? nullptr : &*trovato;
}

} // namespace

Valuta ImpostaGruppoIva(Valuta imponibile, int aliquota)
{
    return imponibile.percentuale(Percentuale::intera(aliquota)).arrotondataAlCentesimo();
}

const std::vector<VoceCodiceIva> &clsCalcoli::codici() const
{
    if (m_codici)
        return *m_codici;
    if (!contesto().tabellaIva)
        throw Errore(91, QStringLiteral("Variabile oggetto non impostata: la tabella dei codici IVA non è caricata."));
    return contesto().tabellaIva->voci();
}

void clsCalcoli::Calcola(const std::vector<RigaDettaglio> &righe)
{
    // Reset first and store only a complete result: a refused line leaves the calculator as for
    // a document without lines (every group free, every total 0, no valid line).
    m_riepilogo = RiepilogoIva{};
    m_righeValide = 0;
    m_totaleVoci = m_totaleImponibile = m_totaleImposta = m_totaleDocumento = Valuta();

    RiepilogoIva gruppi{};
    int usati = 0;
    int valide = 0;
    Valuta voci;
    for (std::size_t posizione = 0; posizione < righe.size(); ++posizione) {
        const RigaDettaglio &riga = righe[posizione];
        if (!riga.valida())
            continue;
        ++valide;
        voci += riga.totale;
        if (riga.codiceIva.isEmpty())
            throw Errore(ErroreCodiceMancante,
                         QStringLiteral("La riga %1 del documento (articolo \"%2\") non ha il codice IVA: i totali "
                                        "non si possono calcolare.")
                             .arg(posizione + 1)
                             .arg(riga.codice));
        const auto fine = gruppi.begin() + usati;
        auto gruppo = std::find_if(gruppi.begin(), fine,
                                   [&riga](const VoceRiepilogoIva &g) { return g.CodiceIva == riga.codiceIva; });
        if (gruppo == fine) {
            if (usati == NumeroGruppiIva)
                throw Errore(ErroreIndice,
                             QStringLiteral("Il documento ha più di cinque codici IVA diversi: il codice IVA \"%1\" "
                                            "non trova posto nel riepilogo IVA.")
                                 .arg(riga.codiceIva));
            ++usati;
            gruppo->CodiceIva = riga.codiceIva;
            // A code the table does not hold has rate 0 and no description.
            if (const VoceCodiceIva *voce = cercaCodice(codici(), riga.codiceIva)) {
                gruppo->AliquotaIva = voce->AliquotaIva;
                gruppo->Descrizione = voce->Descrizione;
            }
        }
        gruppo->Imponibile += riga.totale;
    }

    Valuta imponibile, imposta;
    for (VoceRiepilogoIva &g : gruppi) {
        // Once on the group's whole taxable amount, to the cent. The line totals are whole cents
        // and the rates whole points, so the percentage is exact and this is the only rounding.
        g.Imposta = ImpostaGruppoIva(g.Imponibile, g.AliquotaIva);
        g.Totale = g.Imponibile + g.Imposta;
        imponibile += g.Imponibile;
        imposta += g.Imposta;
    }

    m_riepilogo = gruppi;
    m_righeValide = valide;
    m_totaleVoci = voci;
    m_totaleImponibile = imponibile;
    // The sum of the rounded group taxes, so that the printed groups add up to the printed total.
    m_totaleImposta = imposta;
    m_totaleDocumento = voci + imposta;
}

const VoceRiepilogoIva &clsCalcoli::gruppo(int intIndice) const
{
    if (intIndice < 1 || intIndice > NumeroGruppiIva)
        throw Errore(ErroreIndice, QStringLiteral("Indice non compreso nell'intervallo: il gruppo IVA %1 non esiste "
                                                  "(i gruppi vanno da 1 a 5).")
                                       .arg(intIndice));
    return m_riepilogo[std::size_t(intIndice - 1)];
}

int clsCalcoli::GetAliquotaIVA(int intIndice) const
{
    return gruppo(intIndice).AliquotaIva;
}

Valuta clsCalcoli::GetImportoIVA(int intIndice) const
{
    return gruppo(intIndice).Imposta;
}

Valuta clsCalcoli::GetImponibile(int intIndice) const
{
    return gruppo(intIndice).Imponibile;
}

QString clsCalcoli::GetDescrizioneAliquotaIva(int intIndice) const
{
    return gruppo(intIndice).Descrizione;
}

QString clsCalcoli::GetCodiceAliquotaIVA(int intIndice) const
{
    return gruppo(intIndice).CodiceIva;
}

} // namespace documenti
