#include "platform/report/AnteprimaReport.h"
#include "platform/report/FinestraAnteprima.h"

#include <QApplication>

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
    // Opened from a modal dialog, a free preview would be blocked by it, seen but out of reach: it
    // then takes the modality itself and can be used until it is closed. Opened elsewhere it stays
    // a free window. A window takes a new modality when it is shown again.
    QWidget *attiva = QApplication::activeModalWidget();
    if (attiva != m_finestra.get()) {
        const Qt::WindowModality modalita = attiva ? Qt::ApplicationModal : Qt::NonModal;
        if (m_finestra->windowModality() != modalita) {
            m_finestra->hide();
            m_finestra->setWindowModality(modalita);
        }
    }
    m_finestra->show();
    m_finestra->raise();
    m_finestra->activateWindow();
}

} // namespace report
