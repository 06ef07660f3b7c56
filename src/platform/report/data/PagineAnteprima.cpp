#include "platform/report/data/PagineAnteprima.h"
#include "platform/report/data/ErroreReport.h"

#include <QPainter>
#include <algorithm>

namespace report {

PagineAnteprima::PagineAnteprima(const DocumentoReport &documento, int capienza)
    : m_documento(documento), m_pagine(m_documento.pagine()), m_capienza(static_cast<size_t>(std::max(capienza, 1)))
{
}

QSize PagineAnteprima::misuraPagina(int dpi) const
{
    const QSizeF twips = m_documento.layout().cartaTwips();
    return {qRound(twips.width() * dpi / 1440.0), qRound(twips.height() * dpi / 1440.0)};
}

QImage PagineAnteprima::immagine(int numero, int dpi, int da, int a)
{
    dpi = std::max(dpi, 1);
    auto tenuta = std::find_if(m_tenute.begin(), m_tenute.end(),
                               [&](const Disegnata &d) { return d.numero == numero && d.dpi == dpi; });
    if (tenuta != m_tenute.end()) {
        m_tenute.splice(m_tenute.begin(), m_tenute, tenuta);
    } else {
        if (numero < 1 || numero > numeroPagine())
            throw ErroreReport(ErroreReport::NomeSconosciuto, QStringLiteral("layout %1 has no page %2 (pages: %3)")
                                                                  .arg(m_documento.nome())
                                                                  .arg(numero)
                                                                  .arg(numeroPagine()));
        QImage immagine(misuraPagina(dpi), QImage::Format_RGB32);
        // The painter scales twips by the device's resolution, which a QImage keeps in whole dots per metre.
        const int puntiPerMetro = qRound(dpi / 0.0254);
        immagine.setDotsPerMeterX(puntiPerMetro);
        immagine.setDotsPerMeterY(puntiPerMetro);
        m_tenute.push_front({numero, dpi, immagine});
        if (m_tenute.size() > m_capienza)
            m_tenute.pop_back();
    }
    Disegnata &pagina = m_tenute.front();
    da = std::max(da, 0);
    a = std::min(a, pagina.immagine.height());
    if (da < a) {
        if (pagina.da == pagina.a) {
            ++m_disegnate;
            pagina.da = pagina.a = da;
        }
        // The rows missing above and below the drawn ones, those between included.
        disegnaRighe(pagina, da, pagina.da);
        disegnaRighe(pagina, pagina.a, a);
        pagina.da = std::min(pagina.da, da);
        pagina.a = std::max(pagina.a, a);
    }
    return pagina.immagine;
}

// Clipped to whole rows, every pixel is painted once and comes out as drawing the page whole would
// paint it; the controls out of the rows are not even laid out.
void PagineAnteprima::disegnaRighe(Disegnata &pagina, int da, int a)
{
    if (da >= a)
        return;
    QPainter painter(&pagina.immagine);
    const QRect righe(0, da, pagina.immagine.width(), a - da);
    painter.fillRect(righe, Qt::white);
    painter.setClipRect(righe);
    m_documento.disegnaPagina(painter, m_pagine, pagina.numero);
    m_righe += a - da;
}

void PagineAnteprima::disegna(QPainter &painter, QPagedPaintDevice &dispositivo, int da, int a) const
{
    m_documento.disegna(painter, dispositivo, m_pagine, da, a);
}

void PagineAnteprima::esportaPdf(const QString &file, int da, int a) const
{
    m_documento.esportaPdf(file, m_pagine, da, a);
}

} // namespace report
