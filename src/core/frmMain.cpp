#include "core/frmMain.h"

#include "core/ImmaginiProgramma.h"
#include "platform/ui/DialogService.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>

frmMain::frmMain(QWidget *genitore) : QMainWindow(genitore)
{
    setObjectName(QStringLiteral("frmMain"));
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_area->setBackground(ImmaginiProgramma::sfondo(QSize(1024, 768)));
    setCentralWidget(m_area);

    m_pannelloAnno = new QLabel(this);
    m_pannelloAnno->setObjectName(QStringLiteral("StatusBar1_Panel1"));
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(m_pannelloAnno, 1);
}

void frmMain::impostaPannelloAnno(const QString &testo)
{
    m_pannelloAnno->setText(testo);
}

QString frmMain::pannelloAnno() const
{
    return m_pannelloAnno->text();
}

void frmMain::closeEvent(QCloseEvent *evento)
{
    const auto risposta = ui::messaggio(QStringLiteral("Chiudere il programma?"), ui::Icona::Domanda, QStringLiteral("Quorvel"),
                                        ui::Pulsanti::SiNo, this);
    if (risposta != ui::Risposta::Si) {
        evento->ignore();
        return;
    }
    m_area->closeAllSubWindows();
    if (!m_area->subWindowList().isEmpty()) { // a child window refused to close
        evento->ignore();
        return;
    }
    evento->accept();
}
