#include "support/PagineNude.h"

#include "platform/report/data/DocumentoReport.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>
#include <map>

namespace misure {

PagineNude::PagineNude(const report::DocumentoReport &documento) : m_carta(documento.layout().paginaDispositivo())
{
    const int totale = documento.contaPagine();
    for (int numero = 1; numero <= totale; ++numero) {
        std::vector<TestoNudo> pagina;
        for (const report::TestoDisegnato &t : documento.testiPagina(numero))
            if (!t.righe.isEmpty())
                pagina.push_back({t.rettangolo.topLeft(), t.punti, t.righe});
        m_pagine.push_back(std::move(pagina));
    }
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
    std::map<double, std::pair<QFont, double>> caratteri; // by size: the font and its line height
    for (std::size_t p = 0; p < m_pagine.size(); ++p) {
        if (p > 0)
            scrittore.newPage();
        for (const TestoNudo &t : m_pagine[p]) {
            auto trovato = caratteri.find(t.punti);
            if (trovato == caratteri.end()) {
                QFont font(QStringLiteral("DejaVu Sans"));
                font.setPointSizeF(t.punti > 0 ? t.punti : 10);
                const QFontMetricsF metriche(font, &scrittore);
                trovato = caratteri.emplace(t.punti, std::pair{font, metriche.lineSpacing()}).first;
            }
            painter.setFont(trovato->second.first);
            QPointF punto = t.origine + QPointF(0, trovato->second.second);
            for (const QString &riga : t.righe) {
                painter.drawText(punto, riga);
                punto.ry() += trovato->second.second;
            }
        }
    }
    if (!painter.end())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
}

} // namespace misure
