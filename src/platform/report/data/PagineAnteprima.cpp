#include "platform/report/data/PagineAnteprima.h"
#include "platform/report/data/ErroreReport.h"

#include <QPainter>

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

QImage PagineAnteprima::immagine(int numero, int dpi)
{
    for (auto it = m_tenute.begin(); it != m_tenute.end(); ++it) {
        if (it->numero == numero && it->dpi == dpi) {
            m_tenute.splice(m_tenute.begin(), m_tenute, it);
            return m_tenute.front().immagine;
        }
    }
    if (numero < 1 || numero > numeroPagine())
        throw ErroreReport(ErroreReport::NomeSconosciuto, QStringLiteral("layout %1 has no page %2 (pages: %3)")
                                                              .arg(m_documento.nome())
                                                              .arg(numero)
                                                              .arg(numeroPagine()));
    dpi = std::max(dpi, 1);
    QImage immagine(misuraPagina(dpi), QImage::Format_RGB32);
    // The painter scales twips by the device's resolution, which a QImage keeps in whole dots per metre.
    const int puntiPerMetro = qRound(dpi / 0.0254);
    immagine.setDotsPerMeterX(puntiPerMetro);
    immagine.setDotsPerMeterY(puntiPerMetro);
    immagine.fill(Qt::white);
    {
        QPainter painter(&immagine);
        m_documento.disegnaPagina(painter, m_pagine, numero);
    }
    ++m_disegnate;
    m_tenute.push_front({numero, dpi, immagine});
    if (m_tenute.size() > m_capienza)
        m_tenute.pop_back();
    return immagine;
}

void PagineAnteprima::disegna(QPainter &painter, QPagedPaintDevice &dispositivo, int da, int a) const
{
    m_documento.disegna(painter, dispositivo, m_pagine, da, a);
}

void PagineAnteprima::esportaPdf(const QString &file) const
{
    m_documento.esportaPdf(file, m_pagine);
}

} // namespace report
