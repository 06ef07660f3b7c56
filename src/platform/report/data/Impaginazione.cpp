/*
 * Lays out the report's sections as bands on pages from section heights and row counts alone.
 * Impaginatore walks the sections in print order (report header, page header, then group header,
 * details and group footer, then report footer), moving m_y down by each band's height. A band
 * that would overflow the space above the page footer closes the page: the footer goes at the
 * bottom and a new page starts with the page header. esegui moves its pages out, so each
 * Impaginatore is run once, as impagina does.
 */
#include "platform/report/data/Impaginazione.h"

namespace report {
namespace {

class Impaginatore {
public:
    Impaginatore(const LayoutReport &layout, const DatiReport &dati) : m_layout(layout), m_dati(dati)
    {
        // The height inside the margins, truncated to whole twips.
        m_altezzaPagina = static_cast<int>(layout.areaStampabile().height());
        // Cached because every overflow check and every page close needs the footer's index.
        m_piedePagina = indice(TipoSezione::PiedePagina);
    }

    std::vector<Pagina> esegui()
    {
        const int righe = m_dati.principale.righe();
        // The report header comes first on the first page, above the page header.
        m_pagine.emplace_back();
        // With no rows the bands get row -1, so their text boxes show no data.
        metti(indice(TipoSezione::IntestazioneReport), righe > 0 ? 0 : -1, -1);
        mettiIntestazionePagina(righe > 0 ? 0 : -1);
        if (m_layout.modalita == Modalita::Gruppi) {
            for (int g = 0; g < righe; ++g) {
                // In grouped mode every group after the first starts on a new page.
                if (g > 0) {
                    chiudiPagina();
                    nuovaPagina(g);
                }
                metti(indice(TipoSezione::IntestazioneGruppo), g, -1);
                // A group without a matching child table prints no details.
                const int figli = g < static_cast<int>(m_dati.figli.size()) ? m_dati.figli[static_cast<size_t>(g)].righe() : 0;
                for (int f = 0; f < figli; ++f)
                    metti(indice(TipoSezione::Dettaglio), g, f);
                metti(indice(TipoSezione::PiedeGruppo), g, -1);
            }
        } else {
            // The list layouts: the whole table is one group around the repeated detail.
            metti(indice(TipoSezione::IntestazioneGruppo), righe > 0 ? 0 : -1, -1);
            for (int r = 0; r < righe; ++r)
                metti(indice(TipoSezione::Dettaglio), r, -1);
            // The footers show the last row; with no rows this is -1.
            metti(indice(TipoSezione::PiedeGruppo), righe - 1, -1);
        }
        metti(indice(TipoSezione::PiedeReport), righe - 1, -1);
        chiudiPagina();
        // Moving the pages out leaves m_pagine empty, so a second call would return nothing.
        return std::move(m_pagine);
    }

private:
    // -1 for a kind the layout lacks or that has zero height; metti ignores -1.
    int indice(TipoSezione tipo) const
    {
        const Sezione *s = m_layout.sezioneDiTipo(tipo);
        return s ? static_cast<int>(s - m_layout.sezioni.data()) : -1;
    }
    int altezza(int sezione) const { return m_layout.sezioni[static_cast<size_t>(sezione)].altezza; }
    // Printable height 15000 with a 600-twip footer leaves 14400 for everything else.
    int spazioUtile() const { return m_altezzaPagina - (m_piedePagina >= 0 ? altezza(m_piedePagina) : 0); }

    void nuovaPagina(int riga)
    {
        m_pagine.emplace_back();
        m_y = 0;
        m_contenuto = false;
        mettiIntestazionePagina(riga);
    }

    void mettiIntestazionePagina(int riga)
    {
        // The page header and footer of this page show the row the page began with.
        m_rigaPagina = riga;
        const int intestazione = indice(TipoSezione::IntestazionePagina);
        if (intestazione >= 0) {
            m_pagine.back().fasce.push_back({intestazione, m_y, riga, -1});
            m_y += altezza(intestazione);
        }
    }

    void chiudiPagina()
    {
        if (m_piedePagina >= 0)
            m_pagine.back().fasce.push_back({m_piedePagina, m_altezzaPagina - altezza(m_piedePagina), m_rigaPagina, -1});
    }

    void metti(int sezione, int riga, int figlio)
    {
        if (sezione < 0)
            return;
        // A band taller than a whole page is cut at the bottom rather than breaking forever.
        if (m_contenuto && m_y + altezza(sezione) > spazioUtile()) {
            // With m_y 14000, a 600-twip band and 14400 available, 14600 > 14400 breaks the page;
            // a fresh page always takes its first band, because m_contenuto is false there.
            chiudiPagina();
            nuovaPagina(riga);
        }
        m_pagine.back().fasce.push_back({sezione, m_y, riga, figlio});
        m_y += altezza(sezione);
        m_contenuto = true;
    }

    const LayoutReport &m_layout;
    const DatiReport &m_dati;
    int m_altezzaPagina = 0;
    int m_piedePagina = -1;
    std::vector<Pagina> m_pagine;
    int m_y = 0;
    // Stays false on a new page even after its page header, so headers alone never cause a break.
    bool m_contenuto = false;
    int m_rigaPagina = -1;
};

} // namespace

std::vector<Pagina> impagina(const LayoutReport &layout, const DatiReport &dati)
{
    return Impaginatore(layout, dati).esegui();
}

} // namespace report
