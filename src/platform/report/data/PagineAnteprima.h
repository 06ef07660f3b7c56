#pragma once
// What a preview shows, without the window: its own copy of the report, paged once, and each page
// drawn only when it is asked for, at the resolution asked for, and only the rows of it asked for.
// The last few pages drawn are kept with the rows drawn so far, so scrolling back and forth over
// them costs nothing; a list of thousands of pages opens as fast as the part in sight draws.
#include "platform/report/data/DocumentoReport.h"

#include <QImage>
#include <climits>
#include <list>

namespace report {

class PagineAnteprima {
public:
    // `capienza`: how many drawn pages are kept (at least one).
    explicit PagineAnteprima(const DocumentoReport &documento, int capienza = 8);

    const DocumentoReport &documento() const { return m_documento; }
    int numeroPagine() const { return static_cast<int>(m_pagine.size()); }
    const std::vector<Pagina> &pagine() const { return m_pagine; }

    // The paper in pixels at `dpi` (rounded as the page images are).
    QSize misuraPagina(int dpi) const;

    // Page `numero` (from 1) at `dpi` with at least its pixel rows da..a-1 drawn (by default all of
    // them), from the kept ones as far as they are drawn; the rows not yet asked for hold anything. A
    // number out of range is an ErroreReport.
    QImage immagine(int numero, int dpi, int da = 0, int a = INT_MAX);
    // Pages drawn so far, each counted once when any part of it is first drawn.
    int pagineDisegnate() const { return m_disegnate; }
    // Pixel rows drawn so far over all pages (rows handed out again do not count).
    qint64 righeDisegnate() const { return m_righe; }

    // Pages da..a (a < 1: to the last) onto a printer or PDF writer the painter is active on.
    void disegna(QPainter &painter, QPagedPaintDevice &dispositivo, int da = 1, int a = 0) const;
    // Pages da..a (a < 1: to the last) into a PDF file; ErroreReport when the file cannot be written.
    void esportaPdf(const QString &file, int da = 1, int a = 0) const;

private:
    struct Disegnata {
        int numero;
        int dpi;
        QImage immagine;
        int da = 0, a = 0; // the rows drawn, one span without gaps
    };

    void disegnaRighe(Disegnata &pagina, int da, int a);

    DocumentoReport m_documento;
    std::vector<Pagina> m_pagine;
    std::list<Disegnata> m_tenute; // most recent first
    size_t m_capienza;
    int m_disegnate = 0;
    qint64 m_righe = 0;
};

} // namespace report
