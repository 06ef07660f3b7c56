#include "platform/report/AnteprimaReport.h"
#include "platform/report/FinestraAnteprima.h"

namespace report {

AnteprimaReport::AnteprimaReport() = default;

AnteprimaReport::~AnteprimaReport() = default;

void AnteprimaReport::mostra(const DocumentoReport &documento, bool modale)
{
    if (!m_finestra)
        m_finestra = std::make_unique<FinestraAnteprima>();
    m_finestra->carica(documento);
    if (modale) {
        m_finestra->exec();
    } else {
        m_finestra->show();
        m_finestra->raise();
        m_finestra->activateWindow();
    }
}

} // namespace report
