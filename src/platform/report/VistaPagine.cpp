/*
 * Lays out every page of a PagineAnteprima one below another, centred across, at a resolution
 * m_dpi that is clamped between DpiMinimo and DpiMassimo. The first page starts Spazio down, and
 * page tops are passo() apart. Each paint asks the pages for an image of only the rows in sight,
 * at the screen's pixel density. The zoom is either fixed or a fit mode that is recomputed on
 * resize and when new pages arrive; every change emits zoomCambiato. Scrolling and jumps emit
 * paginaCambiata only when the current page differs from the last one reported.
 */
#include "platform/report/VistaPagine.h"
#include "platform/report/data/PagineAnteprima.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

namespace report {

VistaPagine::VistaPagine(QWidget *genitore) : QAbstractScrollArea(genitore)
{
    setObjectName(QStringLiteral("vistaPagine"));
    viewport()->setAutoFillBackground(false);
    // paintEvent itself fills every rect it is given, so Qt need not clear the background first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void VistaPagine::impostaPagine(PagineAnteprima *pagine)
{
    m_pagine = pagine;
    // Resetting the last reported page makes notificaPagina report the new pages' current page
    // even when its number is the same as before.
    m_ultimaPagina = 0;
    applicaDpi(m_adattamento == Adattamento::Nessuno ? m_dpi : dpiAdattato());
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
    notificaPagina();
}

QSize VistaPagine::misuraPagina() const
{
    if (!m_pagine)
        return {};
    return m_pagine->misuraPagina(m_dpi);
}

int VistaPagine::paginaCorrente() const
{
    if (!m_pagine || m_pagine->numeroPagine() == 0)
        return 0;
    // Scrolled to the end, the last page is in sight even when it cannot reach the top.
    const QScrollBar *barra = verticalScrollBar();
    // The maximum() > 0 test leaves out the case where everything fits and the bar sits at 0.
    if (barra->maximum() > 0 && barra->value() >= barra->maximum())
        return m_pagine->numeroPagine();
    // The page most of whose height has not yet scrolled away at the top.
    const int numero = (verticalScrollBar()->value() + passo() / 2) / std::max(passo(), 1) + 1;
    // With passo() at 1000, a scroll of 1400 gives page 2, while 1600 gives page 3, because by
    // then more than half of page 2 has gone.
    return std::clamp(numero, 1, m_pagine->numeroPagine());
}

void VistaPagine::vaiAPagina(int numero)
{
    if (!m_pagine)
        return;
    numero = std::clamp(numero, 1, m_pagine->numeroPagine());
    verticalScrollBar()->setValue((numero - 1) * passo());
    // The page is reported here as well, because setting the bar to its current value does not
    // call scrollContentsBy.
    notificaPagina();
}

void VistaPagine::impostaDpi(int dpi)
{
    m_adattamento = Adattamento::Nessuno;
    applicaDpi(dpi);
}

void VistaPagine::adatta(Adattamento adattamento)
{
    m_adattamento = adattamento;
    if (adattamento != Adattamento::Nessuno)
        applicaDpi(dpiAdattato());
}

void VistaPagine::ingrandisci()
{
    // ceil here and floor in riduci make each step move by at least 1 dpi: 96 grows to 120 and 120
    // shrinks back to 96, and 3 grows to 4.
    impostaDpi(static_cast<int>(std::ceil(m_dpi * 1.25)));
}

void VistaPagine::riduci()
{
    impostaDpi(static_cast<int>(std::floor(m_dpi / 1.25)));
}

int VistaPagine::dpiAdattato() const
{
    if (!m_pagine)
        return m_dpi;
    const QSizeF twips = m_pagine->documento().layout().cartaTwips();
    const QSize spazio = viewport()->size() - QSize(2 * Spazio, 2 * Spazio);
    // There are 1440 twips to the inch, so 800 free pixels across paper 11520 twips wide give 100
    // dpi.
    double dpi = spazio.width() * 1440.0 / twips.width();
    if (m_adattamento == Adattamento::Pagina)
        dpi = std::min(dpi, spazio.height() * 1440.0 / twips.height());
    // The value is rounded down so the fitted page never exceeds the free space.
    return static_cast<int>(std::floor(dpi));
}

void VistaPagine::applicaDpi(int dpi)
{
    dpi = std::clamp(dpi, DpiMinimo, DpiMassimo);
    // The page in sight stays in sight at the new size.
    const int pagina = paginaCorrente();
    const bool cambiato = dpi != m_dpi;
    m_dpi = dpi;
    aggiornaBarre();
    if (pagina > 0 && cambiato)
        verticalScrollBar()->setValue((pagina - 1) * passo());
    viewport()->update();
    if (cambiato)
        emit zoomCambiato(m_dpi);
}

void VistaPagine::aggiornaBarre()
{
    const QSize pagina = misuraPagina();
    const int pagine = m_pagine ? m_pagine->numeroPagine() : 0;
    const QSize vista = viewport()->size();
    // The total is computed in 64 bits so that many pages at a high dpi cannot overflow before the
    // range is capped at INT_MAX.
    const qint64 altezza = qint64(pagine) * passo() + Spazio;
    const int larghezza = pagina.width() + 2 * Spazio;
    verticalScrollBar()->setRange(0, static_cast<int>(std::clamp<qint64>(altezza - vista.height(), 0, INT_MAX)));
    verticalScrollBar()->setPageStep(vista.height());
    verticalScrollBar()->setSingleStep(std::max(pagina.height() / 20, 1));
    horizontalScrollBar()->setRange(0, std::max(larghezza - vista.width(), 0));
    horizontalScrollBar()->setPageStep(vista.width());
    horizontalScrollBar()->setSingleStep(std::max(pagina.width() / 20, 1));
}

void VistaPagine::notificaPagina()
{
    const int pagina = paginaCorrente();
    if (pagina != m_ultimaPagina) {
        m_ultimaPagina = pagina;
        emit paginaCambiata(pagina);
    }
}

QRect VistaPagine::dovePagina(int numero) const
{
    const QSize pagina = misuraPagina();
    // A page narrower than the viewport is centred; a wider one is kept Spazio from the left edge.
    // In both cases the horizontal scroll is then subtracted.
    const int x = std::max((viewport()->width() - pagina.width()) / 2, Spazio) - horizontalScrollBar()->value();
    return QRect(QPoint(x, Spazio + (numero - 1) * passo() - verticalScrollBar()->value()), pagina);
}

void VistaPagine::paintEvent(QPaintEvent *evento)
{
    QPainter painter(viewport());
    painter.fillRect(evento->rect(), palette().color(QPalette::Dark));
    if (!m_pagine || m_pagine->numeroPagine() == 0)
        return;
    const qreal rapporto = devicePixelRatioF();
    const int dpiSchermo = qRound(m_dpi * rapporto);
    const int alto = verticalScrollBar()->value();
    // This is the first page whose area may reach the top of the viewport; the loop stops at the
    // first page that starts below the viewport.
    const int prima = std::max((alto - Spazio) / passo(), 0);
    bool disegnate = false;
    for (int i = prima; i < m_pagine->numeroPagine(); ++i) {
        const QRect dove = dovePagina(i + 1);
        if (dove.top() >= viewport()->height())
            break;
        if (!dove.intersects(evento->rect()))
            continue;
        // Only the rows of the page this paint shows; its image's rows at the screen's pixel ratio.
        const QRect vista = evento->rect().intersected(dove).translated(0, -dove.top());
        // scala is device rows per logical row. A page 500 rows tall at pixel ratio 2 gives a
        // scala of 2, so logical rows 100 to 199 ask for image rows 200 to 400.
        const double scala = double(m_pagine->misuraPagina(dpiSchermo).height()) / std::max(dove.height(), 1);
        const int da = static_cast<int>(std::floor(vista.top() * scala));
        const int a = static_cast<int>(std::ceil((vista.bottom() + 1) * scala));
        painter.drawImage(dove, m_pagine->immagine(i + 1, dpiSchermo, da, a));
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(dove.adjusted(-1, -1, 0, 0));
        disegnate = true;
    }
    painter.end();
    if (disegnate)
        emit pagineDipinte();
}

void VistaPagine::resizeEvent(QResizeEvent *evento)
{
    QAbstractScrollArea::resizeEvent(evento);
    // A fitted zoom follows the viewport's size; a fixed zoom only needs new scroll ranges.
    if (m_adattamento != Adattamento::Nessuno)
        applicaDpi(dpiAdattato());
    else
        aggiornaBarre();
}

void VistaPagine::scrollContentsBy(int, int)
{
    // The whole viewport is repainted, since dovePagina places pages from the scroll values.
    viewport()->update();
    notificaPagina();
}

void VistaPagine::wheelEvent(QWheelEvent *evento)
{
    if (evento->modifiers() & Qt::ControlModifier) {
        // Ctrl with the wheel zooms one step per event instead of scrolling, and the event is
        // accepted so the base class does not scroll as well.
        if (evento->angleDelta().y() > 0)
            ingrandisci();
        else if (evento->angleDelta().y() < 0)
            riduci();
        evento->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(evento);
}

} // namespace report
