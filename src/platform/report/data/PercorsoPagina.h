#pragma once
// What one page shows, control by control: the visible controls of every band in drawing order,
// with the text they print (bound column or caption with its page codes resolved) and their box
// in twips from the paper's corner. Painting and the read-back of texts both walk this.
#include "platform/report/data/Impaginazione.h"

#include <QDate>
#include <QRectF>
#include <functional>

namespace report {

struct ContestoPagina {
    const LayoutReport &layout;
    const DatiReport &dati;
    int numero = 1; // 1-based
    int pagine = 1;
    QDate oggi;
};

using VisitaControllo =
    std::function<void(const Sezione &sezione, const Controllo &controllo, const QString &testo, const QRectF &twips)>;

void percorriPagina(const ContestoPagina &contesto, const Pagina &pagina, const VisitaControllo &visita);

} // namespace report
