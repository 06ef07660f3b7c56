#pragma once
// Painting one page onto any device: twips become device units at the device's own resolution,
// so the same page fills a printer, a PDF writer, a preview or an image alike.
#include "platform/report/data/PercorsoPagina.h"

class QPainter;

namespace report {

// The painter is active on a device whose origin is the paper's corner (no printer margins).
void disegnaPagina(QPainter &painter, const ContestoPagina &contesto, const Pagina &pagina);

} // namespace report
