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
    friend Report &nuovaIstanza(const QString &nome);

    std::unique_ptr<AnteprimaReport> m_anteprima;
    bool m_liberaAllaChiusura = false; // a further instance goes with its preview
};

// The layout of that name, loaded from the resource :/layouts/<nome>.json the first time it is
// asked for. A missing or malformed file is an ErroreReport naming it.
Report &layout(const QString &nome);

// A further instance of the layout with a preview window of its own, beside any already open; it
// lives until its preview closes (or the program ends), then it is freed with the preview.
Report &nuovaIstanza(const QString &nome);
// Frees a further instance now (nothing when it is not one); and how many are alive.
void liberaIstanza(const Report *istanza);
int istanzeInPiu();

} // namespace report
