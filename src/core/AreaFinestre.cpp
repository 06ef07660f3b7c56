#include "core/AreaFinestre.h"

#include <QPaintEvent>
#include <QPainter>

AreaFinestre::AreaFinestre(QWidget *genitore) : QMdiArea(genitore)
{
    // The picture covers every pixel it is asked for: nothing to fill beneath it.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void AreaFinestre::paintEvent(QPaintEvent *evento)
{
    const QSize dimensione = viewport()->size();
    if (!m_sfondo || m_sfondo->dimensione() != dimensione.expandedTo(QSize(1, 1)))
        m_sfondo.emplace(dimensione);
    QPainter p(viewport());
    m_sfondo->disegna(p, evento->region());
}
