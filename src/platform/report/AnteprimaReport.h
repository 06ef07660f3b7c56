#pragma once
// The preview of one layout instance: one window, made on first use and reused at every show while
// it is open, over its own copy of the report, so the caller may drop or refill its data as soon as
// a modeless preview is up. A closed preview is freed with its pages; the next show makes another.
#include "platform/report/data/DocumentoReport.h"

#include <functional>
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
    // The open preview, else null.
    FinestraAnteprima *finestra() const { return m_finestra.get(); }
    // Called once the window has closed (it is freed right after).
    void allaChiusura(std::function<void()> fatto) { m_allaChiusura = std::move(fatto); }

private:
    std::unique_ptr<FinestraAnteprima> m_finestra;
    std::function<void()> m_allaChiusura;
};

} // namespace report
