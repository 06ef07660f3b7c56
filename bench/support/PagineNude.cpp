/*
 * Reads the texts of every page of a report document once, with the font, size and alignment of
 * their controls resolved, so that they can be drawn again later with no report layer running.
 * testiNudi resolves one page; the constructor runs it for each page and keeps the paper layout;
 * scriviPdf then walks the pages in order, opening a new PDF page before each one after the first,
 * and draws each line of each text at one line spacing below the previous one.
 */
#include "support/PagineNude.h"

#include "platform/report/data/DocumentoReport.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>
#include <map>
#include <tuple>

namespace misure {

std::vector<TestoNudo> testiNudi(const report::DocumentoReport &documento, int numero)
{
    const report::LayoutReport &layout = documento.layout();
    std::vector<TestoNudo> testi;
    for (const report::TestoDisegnato &t : documento.testiPagina(numero)) {
        // A text with no lines is left out, so it counts neither in testi() nor in the drawing.
        if (t.righe.isEmpty())
            continue;
        const report::Sezione *sezione = layout.trovaSezione(t.sezione);
        const report::Controllo *controllo = sezione ? sezione->trovaControllo(t.controllo) : nullptr;
        // The control's font is used when both its section and its control are found; otherwise
        // the layout's font is used. A size drawn above 0 wins over the font's own size.
        const report::Carattere carattere = controllo ? controllo->carattere : layout.carattere;
        TestoNudo nudo{t.rettangolo, QFont(carattere.famiglia), t.punti > 0 ? t.punti : carattere.punti, Qt::AlignLeft,
                       t.righe};
        nudo.carattere.setBold(carattere.grassetto);
        nudo.carattere.setItalic(carattere.corsivo);
        nudo.carattere.setPointSizeF(nudo.punti);
        // Only Centro and Destra change the alignment; any other value keeps AlignLeft.
        if (controllo && controllo->allineamento == report::Allineamento::Centro)
            nudo.allineamento = Qt::AlignHCenter;
        else if (controllo && controllo->allineamento == report::Allineamento::Destra)
            nudo.allineamento = Qt::AlignRight;
        testi.push_back(std::move(nudo));
    }
    return testi;
}

PagineNude::PagineNude(const report::DocumentoReport &documento) : m_carta(documento.layout().paginaDispositivo())
{
    const int totale = documento.contaPagine();
    // Pages are numbered from 1 up to contaPagine() inclusive; a document with no pages leaves
    // m_pagine empty.
    for (int numero = 1; numero <= totale; ++numero)
        m_pagine.push_back(testiNudi(documento, numero));
}

int PagineNude::testi() const
{
    int n = 0;
    for (const auto &pagina : m_pagine)
        n += int(pagina.size());
    return n;
}

void PagineNude::scriviPdf(const QString &file) const
{
    QPdfWriter scrittore(file);
    scrittore.setPageLayout(m_carta);
    scrittore.setResolution(1440); // one unit, one twip
    QPainter painter(&scrittore);
    // By font: its line height on the writer, measured once.
    std::map<std::tuple<QString, double, bool, bool>, double> righe;
    for (std::size_t p = 0; p < m_pagine.size(); ++p) {
        if (p > 0)
            scrittore.newPage();
        for (const TestoNudo &t : m_pagine[p]) {
            const auto chiave = std::tuple{t.carattere.family(), t.punti, t.carattere.bold(), t.carattere.italic()};
            auto trovata = righe.find(chiave);
            if (trovata == righe.end())
                trovata = righe.emplace(chiave, QFontMetricsF(t.carattere, &scrittore).lineSpacing()).first;
            painter.setFont(t.carattere);
            // drawText places the baseline at this point: with a spacing of 240 twips, the lines
            // fall at top+240, top+480 and so on, always at the box's left edge.
            QPointF punto = t.riquadro.topLeft() + QPointF(0, trovata->second);
            for (const QString &riga : t.righe) {
                painter.drawText(punto, riga);
                punto.ry() += trovata->second;
            }
        }
    }
    // A failed write is only printed; the caller is not told.
    if (!painter.end())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
}

} // namespace misure
