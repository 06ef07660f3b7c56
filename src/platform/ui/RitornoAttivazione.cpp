#include "platform/ui/RitornoAttivazione.h"

#include "platform/ui/RegistroFinestre.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace ui {

namespace {

bool puoPrendereIlFuoco(const QWidget *widget)
{
    return widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus;
}

// The control a child window gives the keyboard to: the last that had it, else its first.
QWidget *controlloDellaFiglia(QMdiSubWindow *figlia)
{
    QWidget *contenuto = figlia->widget();
    if (!contenuto)
        return figlia;
    if (QWidget *ultimo = contenuto->focusWidget(); ultimo && puoPrendereIlFuoco(ultimo))
        return ultimo;
    for (QWidget *w = contenuto->nextInFocusChain(); w && w != contenuto; w = w->nextInFocusChain())
        if (contenuto->isAncestorOf(w) && puoPrendereIlFuoco(w) && (w->focusPolicy() & Qt::TabFocus))
            return w;
    return figlia;
}

} // namespace

RitornoAttivazione::RitornoAttivazione(QObject *genitore) : QObject(genitore), m_attiva(QApplication::activeWindow())
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool RitornoAttivazione::eventFilter(QObject *oggetto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if ((tipo == QEvent::WindowActivate || tipo == QEvent::Show || tipo == QEvent::Hide) && oggetto->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(oggetto);
        // Menus, combo lists and tooltips take no activation of their own; MDI children take it
        // within their main window.
        if (widget->isWindow() && RegistroFinestre::eFinestra(widget)) {
            if (tipo == QEvent::WindowActivate)
                attivata(widget);
            else if (tipo == QEvent::Show)
                m_ultimaMostrata = widget;
            else
                nascosta(widget);
        }
    }
    return false;
}

// Activation comes to the window before it leaves the previous one, whose control still has the
// keyboard: that is where the user was.
void RitornoAttivazione::attivata(QWidget *finestra)
{
    QWidget *precedente = m_attiva;
    m_attiva = finestra;
    QMdiArea *area = RegistroFinestre::istanza().areaFigli();
    // The main window is below every other: it comes over none.
    if (!precedente || precedente == finestra || !precedente->isVisible() || (area && area->window() == finestra))
        return;
    const Provenienza provenienza{precedente, precedente->focusWidget()};
    if (!m_provenienze.contains(finestra))
        connect(finestra, &QObject::destroyed, this, [this](QObject *distrutta) { m_provenienze.remove(distrutta); });
    m_provenienze.insert(finestra, provenienza);
}

// Only a window that had the activation gives it back (Qt takes it away as the window hides): one
// the user has already left does not take the keyboard from where the user went, and one that
// leaves a window shown after it in front (a print dialog its preview) leaves the activation to it.
void RitornoAttivazione::nascosta(QWidget *finestra)
{
    const auto trovata = m_provenienze.constFind(finestra);
    if (trovata == m_provenienze.cend())
        return;
    const Provenienza provenienza = *trovata;
    m_provenienze.erase(trovata);
    const QWidget *attiva = QApplication::activeWindow();
    if (attiva && attiva != finestra)
        return;
    if (m_ultimaMostrata && m_ultimaMostrata != finestra && m_ultimaMostrata != provenienza.finestra &&
        m_ultimaMostrata->isVisible())
        return;
    restituisci(provenienza);
}

void RitornoAttivazione::restituisci(const Provenienza &provenienza)
{
    QWidget *finestra = provenienza.finestra;
    if (!finestra || !finestra->isVisible())
        return;
    // The child window active in the main window: the one the user was in, or one the program has
    // opened meanwhile.
    QMdiArea *area = RegistroFinestre::istanza().areaFigli();
    QMdiSubWindow *figlia = area && area->window() == finestra ? area->currentSubWindow() : nullptr;
    QWidget *fuoco = provenienza.fuoco;
    if (fuoco && (!puoPrendereIlFuoco(fuoco) || (figlia && !figlia->isAncestorOf(fuoco))))
        fuoco = nullptr;
    if (figlia) {
        area->setActiveSubWindow(figlia);
        if (!fuoco)
            fuoco = controlloDellaFiglia(figlia);
    }
    // The window is not active yet: the control gets the keyboard as soon as it is.
    if (fuoco)
        fuoco->setFocus(Qt::ActiveWindowFocusReason);
    finestra->activateWindow();
    // It counts as the active one already: a message shown at once after this one takes the
    // activation before it arrives (and, being modal, keeps it from arriving), and must still know
    // where to give it back.
    m_attiva = finestra;
}

} // namespace ui
