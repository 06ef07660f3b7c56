#include "platform/report/AnteprimaReport.h"
#include "platform/report/FinestraAnteprima.h"

namespace report {

AnteprimaReport::AnteprimaReport() = default;

AnteprimaReport::~AnteprimaReport() = default;

void AnteprimaReport::mostra(const DocumentoReport &documento, bool modale)
{
    if (!m_finestra) {
        m_finestra = std::make_unique<FinestraAnteprima>();
        // The window is still on the stack of its own close: it goes once that is over.
        QObject::connect(m_finestra.get(), &QDialog::finished, m_finestra.get(), [this] {
            m_finestra.release()->deleteLater();
            if (m_allaChiusura)
                m_allaChiusura();
        });
    }
    m_finestra->carica(documento);
    if (modale) {
        m_finestra->exec();
        return;
    }
    // Modeless, wherever it is opened from: over a modal window (a reprint) its owner is that window,
    // which blocks it no more than it blocks that window (FinestreInVista).
    m_finestra->show();
    m_finestra->raise();
    m_finestra->activateWindow();
}

} // namespace report
