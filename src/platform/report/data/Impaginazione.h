#pragma once
// Where every section lands: which page, how far down, and for which row. Computed from the section
// heights and the data alone, without drawing, so that counting ~2000 pages costs next to nothing.
#include "platform/report/data/LayoutReport.h"
#include "platform/report/data/TabellaReport.h"

#include <vector>

namespace report {

// One printed instance of a section.
struct Fascia {
    int sezione = 0; // index into LayoutReport::sezioni
    int y = 0;       // twips from the top margin
    int riga = -1;   // the main row its text boxes show (-1: none)
    int figlio = -1; // the child row a detail shows in the grouped mode (-1: none)
};

struct Pagina {
    std::vector<Fascia> fasce;
};

// Always at least one page, even without rows.
std::vector<Pagina> impagina(const LayoutReport &layout, const DatiReport &dati);

} // namespace report
