#pragma once
// A layout as the program uses it: data, sections and controls by name, and its preview window.
// One instance per layout name, made on first use by layout().
#include "platform/report/data/DocumentoReport.h"

#include <memory>

namespace report {

class AnteprimaReport;
class FinestraAnteprima;

class Report : public DocumentoReport {
public:
    explicit Report(LayoutReport layout);
    ~Report();

    // Modal: returns when the preview closes. Modeless: returns at once; the preview keeps its
    // own copy of the data, and showing the layout again refreshes the one preview.
    void mostraAnteprima(bool modale = true);
    // The preview window once shown, else null.
    FinestraAnteprima *finestraAnteprima() const;

private:
    std::unique_ptr<AnteprimaReport> m_anteprima;
};

// The layout of that name, loaded from the resource :/layouts/<nome>.json the first time it is
// asked for. A missing or malformed file is an ErroreReport naming it.
Report &layout(const QString &nome);

// A further instance of the layout with a preview window of its own, beside any already open; it
// lives until the program ends.
Report &nuovaIstanza(const QString &nome);

} // namespace report
