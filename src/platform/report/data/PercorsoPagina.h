#pragma once
// What one page shows, control by control: the visible controls of every band in drawing order,
// with the text they print (bound column or caption with its page codes resolved), that text as it
// fits its box (size, lines, cut), and their box in twips from the paper's corner. Painting, the
// PDF writer and the read-back of texts all walk this, so they agree on every text.
#include "platform/report/data/AdattamentoTesto.h"
#include "platform/report/data/Impaginazione.h"

#include <QDate>
#include <QRectF>
#include <functional>
#include <optional>

namespace report {

struct ContestoPagina {
    const LayoutReport &layout;
    const DatiReport &dati;
    int numero = 1; // 1-based
    int pagine = 1;
    QDate oggi;
};

// `scritta` is empty for the controls that are not texts.
using VisitaControllo = std::function<void(const Sezione &sezione, const Controllo &controllo, const QString &testo,
                                           const TestoAdattato &scritta, const QRectF &twips)>;

// `visibile`, in twips from the paper's corner: only the controls whose ink may reach into it are
// walked, their texts not even looked up (a preview drawing the part of a page in sight).
void percorriPagina(const ContestoPagina &contesto, const Pagina &pagina, const VisitaControllo &visita,
                    const std::optional<QRectF> &visibile = std::nullopt);

} // namespace report
