#pragma once
// What a print is measured against without running the report layer: the texts of its pages,
// read once beforehand, drawn again by plain QPainter calls into a PDF file of as many pages.
#include <QFont>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace report {
class DocumentoReport;
}

namespace misure {

// A text of a page as printed: its box, its font at the size printed, its alignment in the box and
// its lines.
struct TestoNudo {
    QRectF riquadro; // twips from the paper's corner
    QFont carattere; // family, weight and slant of its control, at `punti`
    double punti = 0;
    Qt::Alignment allineamento = Qt::AlignLeft;
    QStringList righe;
};

// The texts of page `numero` (from 1) of `documento` as it prints now; reading them runs the report
// layer, so it is done outside any measure.
std::vector<TestoNudo> testiNudi(const report::DocumentoReport &documento, int numero);

class PagineNude
{
public:
    // The texts of every page of `documento` as it prints now, and its paper.
    explicit PagineNude(const report::DocumentoReport &documento);

    int pagine() const { return int(m_pagine.size()); }
    int testi() const;
    // Every page into `file` through QPdfWriter, one drawText per printed line in its control's font.
    void scriviPdf(const QString &file) const;

private:
    QPageLayout m_carta;
    std::vector<std::vector<TestoNudo>> m_pagine;
};

} // namespace misure
