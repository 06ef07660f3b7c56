#pragma once
// What a print is measured against without running the report layer: the texts of its pages,
// read once beforehand, drawn again by plain QPainter calls into a PDF file of as many pages.
#include <QFont>
#include <QPageLayout>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <vector>

namespace report {
class DocumentoReport;
}

namespace misure {

struct TestoNudo {
    QPointF origine; // twips from the paper's corner
    double punti = 0;
    QStringList righe;
};

class PagineNude
{
public:
    // The texts of every page of `documento` as it prints now, and its paper; reading them runs the
    // report layer, so it is done once, outside any measure.
    explicit PagineNude(const report::DocumentoReport &documento);

    int pagine() const { return int(m_pagine.size()); }
    int testi() const;
    // Every page into `file` through QPdfWriter, one drawText per printed line in one font family.
    void scriviPdf(const QString &file) const;

private:
    QPageLayout m_carta;
    std::vector<std::vector<TestoNudo>> m_pagine;
};

} // namespace misure
