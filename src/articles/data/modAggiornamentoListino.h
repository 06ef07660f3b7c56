#pragma once
// Raising or lowering by a whole percentage the prices of chosen articles in one price list.
#include "platform/money/Valuta.h"

#include <QString>
#include <vector>

namespace modAggiornamentoListino {

enum class FiltroArticoli { Nessuno, CodiceArticolo, Descrizione };

// Which articles to list: a list number and an optional LIKE pattern on the code or the main
// description, taken exactly as typed (no wildcard added).
struct RicercaArticoliListino {
    int IDListino = 1;
    FiltroArticoli filtro = FiltroArticoli::Nessuno;
    QString testo;
};

struct ArticoloListino {
    qint64 IDArticolo = 0;
    QString CodiceMagazzino;
    QString DescrizionePrincipale;
    Valuta Prezzo;
    int AliquotaIva = 0;
};

// The articles with a price in that list and a known VAT code, by main description.
std::vector<ArticoloListino> CaricaArticoliListino(const RicercaArticoliListino &ricerca);

// The price with VAT: price x (1 + rate / 100), half away from zero to the ten-thousandth.
Valuta PrezzoIvaInclusa(Valuta prezzo, int aliquotaIva);

enum class Variazione { Maggiorazione, Riduzione };

// Why the update cannot run, or "" when it can. `percentuale` is the box's text (digits only).
QString MotivoRifiuto(int righe, int righeSpuntate, const QString &percentuale, Variazione variazione);

// Changes the price of each article in the list by the percentage, all in one transaction: the
// new price is the old one plus or minus price x percentage / 100, rounded half away from zero to
// the ten-thousandth (Valuta::variataDi). A failure, an overflow among them, rolls everything back
// and throws.
void AggiornaPrezziListino(int IDListino, const std::vector<qint64> &articoli, Variazione variazione, int percentuale);

} // namespace modAggiornamentoListino
