#pragma once
// The stock unload after a document is registered: each article line takes its quantity out of
// its article's stock and records the sale. Its own transaction, after the document's commit.
#include "documents/data/RigaDettaglio.h"

#include <QDate>
#include <vector>

class QWidget;

namespace documenti {

// Number of the error for a line whose code matches no article.
inline constexpr int ArticoloNonTrovato = 3021;

// Unloads every article line (descriptive lines are skipped), in list order: Carico and Giacenza
// lowered by the quantity to two decimals, Scarico raised by the quantity, ScaricoValore by the
// line total, CostoUltimo the line's unit price, DataUltimoScarico the document date. A code
// matching no article or any database error rolls the whole unload back and is shown; false then.
// The registered document is not touched either way.
bool ScaricaMagazzino(const std::vector<RigaDettaglio> &righe, const QDate &dataDocumento,
                      QWidget *genitore = nullptr);

} // namespace documenti
