#pragma once
// The preview of one layout instance: one window, made on first use and reused at every show,
// over its own copy of the report, so the caller may drop or refill its data as soon as a
// modeless preview is up.
#include "platform/report/data/DocumentoReport.h"

#include <memory>

namespace report {

class FinestraAnteprima;

class AnteprimaReport {
public:
    AnteprimaReport();
    ~AnteprimaReport();
    AnteprimaReport(const AnteprimaReport &) = delete;
    AnteprimaReport &operator=(const AnteprimaReport &) = delete;

    // Takes a copy of the report and shows it; a preview already open is refreshed in place.
    // Modal: returns when the window closes.
    void mostra(const DocumentoReport &documento, bool modale);
    FinestraAnteprima *finestra() const { return m_finestra.get(); }

private:
    std::unique_ptr<FinestraAnteprima> m_finestra;
};

} // namespace report
