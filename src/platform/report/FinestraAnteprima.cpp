/*
 * Shows a report's pages in a dialog: a toolbar of actions, a page-number box and a zoom label
 * above a VistaPagine, which draws the PagineAnteprima this window owns. carica replaces those
 * pages after first detaching the view from the old ones, then brings the box and label into step.
 * From then on the view's paginaCambiata and zoomCambiato signals update the box, the label and
 * which navigation actions are enabled, while the box's value moves the view. Printing goes
 * through QPrintDialog, with the program checking any file name itself; a print to file and an
 * export both write a PDF through the pages, and the user is told of any failure.
 */
#include "platform/report/FinestraAnteprima.h"

#include "platform/AvvisiCartelleDiLavoro.h"
#include "platform/FileDaScrivere.h"
#include "platform/interaction/DialogService.h"
#include "platform/interaction/clsCursorWait.h"
#include "platform/report/StampaSuFile.h"
#include "platform/report/VistaPagine.h"
#include "platform/report/data/ErroreReport.h"
#include "platform/report/data/PagineAnteprima.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/FinestreInVista.h"
#include "platform/ui/GestoriProtetti.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScopeGuard>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace report {

FinestraAnteprima::FinestraAnteprima(QWidget *genitore)
    : QDialog(genitore, ui::TipoFinestraLibera), // kept above the window it serves
      m_vista(new VistaPagine(this)), m_numeroPagina(new QSpinBox(this)), m_zoom(new QLabel(this))
{
    setObjectName(QStringLiteral("FinestraAnteprima"));
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("tlbAnteprima"));
    barra->addAction(azione(QStringLiteral("actStampa"), QStringLiteral("&Stampa..."), QKeySequence::Print,
                            &FinestraAnteprima::stampa));
    barra->addAction(azione(QStringLiteral("actEsportaPdf"), QStringLiteral("&Esporta PDF..."), QKeySequence(),
                            &FinestraAnteprima::esporta));
    barra->addSeparator();
    // The page commands as the style's arrows (their names in the tips): the bar fits a small window.
    barra->addAction(azione(QStringLiteral("actPrimaPagina"), QStringLiteral("Prima pagina"),
                            QKeySequence(Qt::CTRL | Qt::Key_Home), &FinestraAnteprima::primaPagina,
                            QStyle::SP_MediaSkipBackward));
    barra->addAction(azione(QStringLiteral("actPaginaPrecedente"), QStringLiteral("Pagina precedente"),
                            QKeySequence(Qt::Key_PageUp), &FinestraAnteprima::paginaPrecedente, QStyle::SP_MediaSeekBackward));
    m_numeroPagina->setObjectName(QStringLiteral("spnPagina"));
    m_numeroPagina->setToolTip(QStringLiteral("Pagina"));
    // Typed numbers are taken only on Enter or when the box loses focus, so typing 12 does not
    // first jump to page 1.
    m_numeroPagina->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_numeroPagina->setKeyboardTracking(false);
    m_numeroPagina->setAlignment(Qt::AlignRight);
    barra->addWidget(m_numeroPagina);
    barra->addAction(azione(QStringLiteral("actPaginaSuccessiva"), QStringLiteral("Pagina successiva"),
                            QKeySequence(Qt::Key_PageDown), &FinestraAnteprima::paginaSuccessiva, QStyle::SP_MediaSeekForward));
    barra->addAction(azione(QStringLiteral("actUltimaPagina"), QStringLiteral("Ultima pagina"),
                            QKeySequence(Qt::CTRL | Qt::Key_End), &FinestraAnteprima::ultimaPagina,
                            QStyle::SP_MediaSkipForward));
    barra->addSeparator();
    // Short captions, their full names in the tips: the whole bar fits a window on a small screen.
    barra->addAction(azione(QStringLiteral("actAdattaLarghezza"), QStringLiteral("Larghezza"), QKeySequence(),
                            &FinestraAnteprima::adattaLarghezza, std::nullopt, QStringLiteral("Adatta alla larghezza")));
    barra->addAction(azione(QStringLiteral("actAdattaPagina"), QStringLiteral("Pagina"), QKeySequence(),
                            &FinestraAnteprima::adattaPagina, std::nullopt, QStringLiteral("Adatta alla pagina")));
    barra->addAction(azione(QStringLiteral("actRiduci"), QStringLiteral("\u2212"), QKeySequence::ZoomOut,
                            &FinestraAnteprima::riduci, std::nullopt, QStringLiteral("Riduci")));
    barra->addAction(azione(QStringLiteral("actIngrandisci"), QStringLiteral("+"), QKeySequence::ZoomIn,
                            &FinestraAnteprima::ingrandisci, std::nullopt, QStringLiteral("Ingrandisci")));
    m_zoom->setObjectName(QStringLiteral("lblZoom"));
    // Wide enough for the widest text it takes, so the toolbar does not shift as the zoom changes.
    m_zoom->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000 %")));
    m_zoom->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    barra->addWidget(m_zoom);
    barra->addSeparator();
    // Rejecting ends the dialog with finished(), the signal on which AnteprimaReport frees this
    // window once its close is over.
    QAction *chiudi = barra->addAction(QStringLiteral("&Chiudi"), this, &QDialog::reject);
    chiudi->setObjectName(QStringLiteral("actChiudi"));

    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addWidget(barra);
    colonna->addWidget(m_vista, 1);

    // The box drives the view, and the view's paginaCambiata comes back through aggiornaPagina,
    // which blocks the box's signals so the two cannot loop.
    connect(m_numeroPagina, &QSpinBox::valueChanged, this, [this](int numero) { vaiAPagina(numero); });
    connect(m_vista, &VistaPagine::paginaCambiata, this, &FinestraAnteprima::aggiornaPagina);
    // A resolution of 96 dpi reads as 100 %, so 120 dpi shows 125 % and 72 dpi shows 75 %.
    connect(m_vista, &VistaPagine::zoomCambiato, this,
            [this](int dpi) { m_zoom->setText(QStringLiteral("%1 %").arg(qRound(dpi * 100.0 / 96.0))); });

    // Most of a page's height on the screen at once, in a window that fits it and shows the whole
    // toolbar.
    QSize misura(std::max(900, barra->sizeHint().width()), 1000);
    // The size is capped at nine tenths of the free screen area: with 1280 by 720 available, the
    // window is at most 1152 by 648.
    if (const QScreen *schermo = QGuiApplication::primaryScreen())
        misura = misura.boundedTo(schermo->availableGeometry().size() * 9 / 10);
    resize(misura);
}

FinestraAnteprima::~FinestraAnteprima() = default;

QAction *FinestraAnteprima::azione(const QString &nome, const QString &testo, const QKeySequence &tasti,
                                   void (FinestraAnteprima::*gestore)(), std::optional<QStyle::StandardPixmap> icona,
                                   const QString &suggerimento)
{
    // Each action is a child of the window, so aggiornaPagina can find it again by the object name
    // given here.
    auto *a = new QAction(testo, this);
    if (icona)
        a->setIcon(style()->standardIcon(*icona, nullptr, this));
    a->setObjectName(nome);
    a->setShortcut(tasti);
    // Without a tip of its own, the action's tip is its caption passed through
    // ui::senzaTastoDiAccesso.
    a->setToolTip(suggerimento.isEmpty() ? ui::senzaTastoDiAccesso(testo) : suggerimento);
    ui::collega(a, &QAction::triggered, this, gestore, nome);
    return a;
}

void FinestraAnteprima::carica(const DocumentoReport &documento)
{
    // The view lets go of the old pages before they go.
    m_vista->impostaPagine(nullptr);
    // Replacing the pointer destroys the previous pages, which is why the view was detached from
    // them first.
    m_pagine = std::make_unique<PagineAnteprima>(documento);
    setWindowTitle(documento.titolo());
    {
        // The box's signals are blocked so that the range change, which may clamp its value, does
        // not send the view to a page of the old report.
        const QSignalBlocker blocco(m_numeroPagina);
        m_numeroPagina->setRange(1, numeroPagine());
        m_numeroPagina->setSuffix(QStringLiteral(" / %1").arg(numeroPagine()));
    }
    // Attaching the pages resets the view to the top and, because the view's last page is reset
    // too, makes it report page 1 of any report that has pages.
    m_vista->impostaPagine(m_pagine.get());
    m_zoom->setText(QStringLiteral("%1 %").arg(qRound(m_vista->dpi() * 100.0 / 96.0)));
    // This is also called directly because a report with no pages gives page 0, which the view
    // does not report; here that page 0 disables all four moves. The zoom label is set above for
    // the same reason, since zoomCambiato fires only when the dpi changes.
    aggiornaPagina(m_vista->paginaCorrente());
}

int FinestraAnteprima::numeroPagine() const
{
    return m_pagine ? m_pagine->numeroPagine() : 0;
}

int FinestraAnteprima::paginaCorrente() const
{
    return m_vista->paginaCorrente();
}

void FinestraAnteprima::vaiAPagina(int numero)
{
    m_vista->vaiAPagina(numero);
}

void FinestraAnteprima::aggiornaPagina(int numero)
{
    // The box's signals are blocked so that showing the page does not send it back to the view
    // through valueChanged.
    const QSignalBlocker blocco(m_numeroPagina);
    m_numeroPagina->setValue(numero);
    const int pagine = numeroPagine();
    // On page 1 of 3, only the first-page and previous-page moves are disabled; on page 1 of 1,
    // all four are.
    findChild<QAction *>(QStringLiteral("actPrimaPagina"))->setEnabled(numero > 1);
    findChild<QAction *>(QStringLiteral("actPaginaPrecedente"))->setEnabled(numero > 1);
    findChild<QAction *>(QStringLiteral("actPaginaSuccessiva"))->setEnabled(numero < pagine);
    findChild<QAction *>(QStringLiteral("actUltimaPagina"))->setEnabled(numero < pagine);
}

void FinestraAnteprima::primaPagina()
{
    vaiAPagina(1);
}

void FinestraAnteprima::paginaPrecedente()
{
    // From page 1 this asks for page 0, which VistaPagine::vaiAPagina clamps to 1.
    vaiAPagina(paginaCorrente() - 1);
}

void FinestraAnteprima::paginaSuccessiva()
{
    vaiAPagina(paginaCorrente() + 1);
}

void FinestraAnteprima::ultimaPagina()
{
    vaiAPagina(numeroPagine());
}

void FinestraAnteprima::adattaLarghezza()
{
    m_vista->adatta(VistaPagine::Adattamento::Larghezza);
}

void FinestraAnteprima::adattaPagina()
{
    m_vista->adatta(VistaPagine::Adattamento::Pagina);
}

void FinestraAnteprima::ingrandisci()
{
    m_vista->ingrandisci();
}

void FinestraAnteprima::riduci()
{
    m_vista->riduci();
}

bool FinestraAnteprima::esportaPdf()
{
    // There is nothing to export before carica has loaded pages.
    if (!m_pagine)
        return false;
    ui::RichiestaFile richiesta;
    richiesta.titolo = QStringLiteral("Esporta PDF");
    // The save dialog starts in the home folder, at the report's file name plus .pdf.
    richiesta.cartellaIniziale = QDir::home().filePath(m_pagine->documento().nomeFile() + QStringLiteral(".pdf"));
    richiesta.filtri = QStringList{QStringLiteral("Documenti PDF (*.pdf)")};
    richiesta.suffissoPredefinito = QStringLiteral("pdf");
    const QString file = ui::dialoghi().salvaFile(richiesta, this);
    // An empty name means the dialog was cancelled.
    if (file.isEmpty())
        return false;
    // The range runs from page 1 to 0, which means to the last page.
    return scriviPdf(file, 1, 0);
}

bool FinestraAnteprima::nomePdfScrivibile(const QString &file, QWidget *genitore)
{
    try {
        // An Errore thrown by the check becomes a message over genitore, so when the print dialog
        // asks, the message shows above that dialog.
        controllaNomeDaScrivere(file);
    } catch (const Errore &errore) {
        ui::messaggio(errore.descrizione(), ui::Icona::Critica, windowTitle(), ui::Pulsanti::Ok, genitore);
        return false;
    }
    return true;
}

bool FinestraAnteprima::scriviPdf(const QString &file, int da, int a)
{
    if (!nomePdfScrivibile(file, this))
        return false;
    // The guard runs on every way out once the name is accepted: after a written file, after an
    // ErroreReport, or when any other exception passes through.
    const auto avvisa = qScopeGuard([this] { avvisaDalleCartelleDiLavoro(this); });
    try {
        // The wait cursor is scoped to the export alone, so it is gone before any message appears.
        clsCursorWait attesa;
        m_pagine->esportaPdf(file, da, a);
    } catch (const ErroreReport &errore) {
        ui::messaggio(errore.descrizione(), ui::Icona::Critica, windowTitle(), ui::Pulsanti::Ok, this);
        return false;
    }
    return true;
}

std::unique_ptr<QPrinter> FinestraAnteprima::nuovaStampante() const
{
    // Full page puts the drawing origin at the paper's corner, so the layout's own margins are the
    // only ones applied.
    auto stampante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    stampante->setFullPage(true);
    if (m_pagine) {
        // Paper and orientation come from the layout when pages are loaded; without pages, the
        // printer keeps its defaults.
        stampante->setPageLayout(m_pagine->documento().layout().paginaDispositivo());
        stampante->setDocName(m_pagine->documento().titolo());
    }
    return stampante;
}

void FinestraAnteprima::stampa()
{
    if (!m_pagine)
        return;
    const std::unique_ptr<QPrinter> stampante = nuovaStampante();
    QPrintDialog dialogo(stampante.get(), this);
    dialogo.setWindowTitle(QStringLiteral("Stampa"));
    // The ranges the user can pick are limited to this report's pages.
    dialogo.setMinMax(1, numeroPagine());
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange);
    dialogo.setOption(QAbstractPrintDialog::PrintToFile);
    // A name refused is said over the dialog, which stays open for another one.
    controllaNomeStampaSuFile(dialogo, [this, &dialogo](const QString &file) { return nomePdfScrivibile(file, &dialogo); });
    // The dialog edits the printer it was given, so stampaSu reads the range and file name the
    // user chose from that printer.
    if (dialogo.exec() == QDialog::Accepted)
        stampaSu(*stampante);
}

bool FinestraAnteprima::stampaSu(QPrinter &stampante)
{
    if (!m_pagine)
        return false;
    // The defaults mean every page: start at 1, with a = 0 standing for the last page. A range
    // that starts at 0 is raised to 1.
    int da = 1;
    int a = 0;
    if (stampante.printRange() == QPrinter::PageRange) {
        da = std::max(stampante.fromPage(), 1);
        a = stampante.toPage();
    }
    // The print system never opens the file: it would write it in place, through a link, over
    // the database.
    if (stampaSuFile(stampante))
        return scriviPdf(stampante.outputFileName(), da, a);
    // This stays false when the painter cannot start on the printer, so the message below covers
    // both a failed begin and a failed end.
    bool stampato = false;
    {
        // The cursor is scoped so that it is gone before the message.
        clsCursorWait attesa;
        QPainter painter;
        if (painter.begin(&stampante)) {
            m_pagine->disegna(painter, stampante, da, a);
            stampato = painter.end();
        }
    }
    if (!stampato)
        ui::messaggio(QStringLiteral("Impossibile avviare la stampa su %1.").arg(stampante.printerName()),
                      ui::Icona::Critica, windowTitle(), ui::Pulsanti::Ok, this);
    return stampato;
}

} // namespace report
