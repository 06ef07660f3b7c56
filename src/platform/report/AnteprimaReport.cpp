#include "platform/report/AnteprimaReport.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace report {

AnteprimaReport::AnteprimaReport() : m_stampante(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_stampante->setFullPage(true);
}

AnteprimaReport::~AnteprimaReport() = default;

void AnteprimaReport::mostra(const DocumentoReport &documento, bool modale)
{
    m_copia = std::make_unique<DocumentoReport>(documento);
    m_stampante->setPageLayout(m_copia->layout().paginaDispositivo());
    m_stampante->setDocName(m_copia->titolo());
    const bool nuova = !m_finestra;
    if (nuova) {
        m_finestra = std::make_unique<QPrintPreviewDialog>(m_stampante.get());
        QObject::connect(m_finestra.get(), &QPrintPreviewDialog::paintRequested, m_finestra.get(),
                         [this](QPrinter *stampante) { disegna(stampante); });
    }
    m_finestra->setWindowTitle(m_copia->titolo());
    // The dialog draws its pages when first shown; an open one draws them again here.
    if (!nuova)
        if (auto *anteprima = m_finestra->findChild<QPrintPreviewWidget *>())
            anteprima->updatePreview();
    if (modale) {
        m_finestra->exec();
    } else {
        m_finestra->show();
        m_finestra->raise();
        m_finestra->activateWindow();
    }
}

void AnteprimaReport::disegna(QPrinter *stampante)
{
    if (!m_copia)
        return;
    QPainter painter;
    if (!painter.begin(stampante))
        return;
    int da = 1;
    int a = 0;
    if (stampante->printRange() == QPrinter::PageRange) {
        da = stampante->fromPage();
        a = stampante->toPage();
        // The range chosen in the print dialog is for that print only, not for the preview after it.
        stampante->setPrintRange(QPrinter::AllPages);
    }
    m_copia->disegna(painter, *stampante, da, a);
}

} // namespace report
