#pragma once
// The preview window of one layout: Qt's print preview (printing, and PDF through the print
// dialog, come with it) over its own copy of the report, so the caller may drop or refill its data
// as soon as a modeless preview is up.
#include "platform/report/data/DocumentoReport.h"

#include <memory>

class QPrinter;
class QPrintPreviewDialog;

namespace report {

class AnteprimaReport {
public:
    AnteprimaReport();
    ~AnteprimaReport();
    AnteprimaReport(const AnteprimaReport &) = delete;
    AnteprimaReport &operator=(const AnteprimaReport &) = delete;

    // Takes a copy of the report and shows it; a preview already open is refreshed in place.
    void mostra(const DocumentoReport &documento, bool modale);
    QPrintPreviewDialog *finestra() const { return m_finestra.get(); }

private:
    void disegna(QPrinter *stampante);

    std::unique_ptr<QPrinter> m_stampante;
    std::unique_ptr<QPrintPreviewDialog> m_finestra;
    std::unique_ptr<DocumentoReport> m_copia;
};

} // namespace report
