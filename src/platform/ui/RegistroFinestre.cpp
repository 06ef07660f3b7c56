#include "platform/ui/RegistroFinestre.h"

#include "platform/ui/AltNonScrive.h"
#include "platform/ui/FinestreInVista.h"
#include "platform/ui/RitornoAttivazione.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>

namespace ui {

RegistroFinestre &RegistroFinestre::istanza()
{
    static QPointer<RegistroFinestre> registro;
    if (!registro)
        registro = new RegistroFinestre(QCoreApplication::instance()); // lives as long as the application
    return *registro;
}

RegistroFinestre::RegistroFinestre(QObject *genitore) : QObject(genitore)
{
    QCoreApplication::instance()->installEventFilter(this);
    new RitornoAttivazione(this); // every window gives the activation back as it goes
    new AltNonScrive(this);
    new FinestreInVista(this);
    // windows already on screen when the registry is first used
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (eFinestra(widget) && widget->isVisible())
            aggiungi(widget);
    }
}

QList<QWidget *> RegistroFinestre::aperte() const
{
    return m_aperte;
}

bool RegistroFinestre::altreAperte(const QWidget *tranne) const
{
    return std::any_of(m_aperte.cbegin(), m_aperte.cend(), [tranne](const QWidget *finestra) { return finestra != tranne; });
}

void RegistroFinestre::registra(QWidget *finestra)
{
    aggiungi(finestra);
}

QWidget *RegistroFinestre::aperta(const QMetaObject &classe) const
{
    for (QWidget *finestra : m_aperte) {
        QWidget *widget = contenuto(finestra);
        if (widget && widget->metaObject() == &classe)
            return widget;
    }
    return nullptr;
}

QWidget *RegistroFinestre::contenuto(QWidget *finestra)
{
    if (auto *cornice = qobject_cast<QMdiSubWindow *>(finestra))
        return cornice->widget();
    return finestra;
}

void RegistroFinestre::portaAvanti(QWidget *finestra)
{
    auto *cornice = qobject_cast<QMdiSubWindow *>(finestra->parentWidget());
    QWidget *mostrata = cornice ? cornice : finestra;
    if (mostrata->isMinimized())
        mostrata->showNormal();
    else
        mostrata->show();
    finestra->show();
    if (cornice) {
        if (QMdiArea *area = cornice->mdiArea())
            area->setActiveSubWindow(cornice);
    } else {
        finestra->raise();
        finestra->activateWindow();
    }
}

void RegistroFinestre::portaAvantiAltre(const QWidget *tranne)
{
    const QList<QPointer<QWidget>> finestre(m_aperte.cbegin(), m_aperte.cend());
    for (const QPointer<QWidget> &finestra : finestre) {
        if (finestra && finestra != tranne)
            if (QWidget *widget = contenuto(finestra))
                portaAvanti(widget);
    }
}

bool RegistroFinestre::consentonoChiusura(const QWidget *tranne)
{
    // A dialog's own close event closes it at once (QDialog rejects on close): ask the other windows
    // first, so that a refusal there leaves the dialogs open too.
    QList<QPointer<QWidget>> finestre;
    QList<QPointer<QWidget>> dialoghi;
    for (QWidget *finestra : std::as_const(m_aperte)) {
        QWidget *widget = contenuto(finestra);
        if (widget && finestra != tranne)
            (qobject_cast<QDialog *>(widget) ? dialoghi : finestre) << widget;
    }
    for (const QPointer<QWidget> &widget : finestre + dialoghi) {
        if (!widget)
            continue;
        QCloseEvent domanda;
        QCoreApplication::sendEvent(widget, &domanda);
        if (!domanda.isAccepted())
            return false;
    }
    return true;
}

void RegistroFinestre::chiudiTutte(const QWidget *tranne)
{
    const QList<QPointer<QWidget>> finestre(m_aperte.cbegin(), m_aperte.cend());
    m_chiusuraForzata = true;
    m_tranne = tranne;
    for (const QPointer<QWidget> &finestra : finestre) {
        if (finestra && finestra != tranne && finestra->close() && finestra)
            togli(finestra); // also a hidden one, which gets no hide event
    }
    m_chiusuraForzata = false;
    m_tranne = nullptr;
}

void RegistroFinestre::impostaAreaFigli(QMdiArea *area)
{
    m_area = area;
}

QMdiArea *RegistroFinestre::areaFigli() const
{
    return m_area;
}

bool RegistroFinestre::eFinestra(const QWidget *widget)
{
    if (qobject_cast<const QMdiSubWindow *>(widget))
        return true;
    if (!widget->isWindow())
        return false;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
    case Qt::SplashScreen:
        return true;
    default: // menus, combo lists, tooltips and the like are not windows of the program
        return false;
    }
}

bool RegistroFinestre::inRegistro(const QWidget *widget) const
{
    return m_aperte.contains(widget);
}

QWidget *RegistroFinestre::finestraDi(QWidget *widget) const
{
    if (inRegistro(widget))
        return widget;
    auto *cornice = qobject_cast<QMdiSubWindow *>(widget->parentWidget());
    if (cornice && cornice->widget() == widget && inRegistro(cornice))
        return cornice;
    return nullptr;
}

void RegistroFinestre::aggiungi(QWidget *finestra)
{
    if (inRegistro(finestra))
        return;
    m_aperte.append(finestra);
    connect(finestra, &QObject::destroyed, this, &RegistroFinestre::distrutto, Qt::UniqueConnection);
}

void RegistroFinestre::accantona(QWidget *finestra)
{
    m_inChiusura.remove(finestra);
    togli(finestra);
}

void RegistroFinestre::togli(QWidget *finestra)
{
    m_aperte.removeAll(finestra);
}

void RegistroFinestre::distrutto(QObject *oggetto)
{
    m_aperte.removeIf([oggetto](QWidget *finestra) { return static_cast<QObject *>(finestra) == oggetto; });
    m_inChiusura.removeIf([oggetto](QWidget *widget) { return static_cast<QObject *>(widget) == oggetto; });
}

// A window (or an MDI child's content) has closed: it no longer counts, and an MDI child whose
// content closed itself takes its frame away with it.
void RegistroFinestre::chiusa(QWidget *widget)
{
    if (inRegistro(widget)) {
        togli(widget);
        return;
    }
    auto *cornice = qobject_cast<QMdiSubWindow *>(widget->parentWidget());
    if (cornice && cornice->widget() == widget && inRegistro(cornice))
        cornice->close();
}

// After a close event: a window still in view refused to close; one that is hidden has closed
// (it was hidden before its close, so no hide event followed).
void RegistroFinestre::verificaChiusura(const QPointer<QWidget> &widget)
{
    if (!widget || !m_inChiusura.remove(widget))
        return;
    if (widget->isHidden())
        chiusa(widget);
}

bool RegistroFinestre::eventFilter(QObject *oggetto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if ((tipo != QEvent::Show && tipo != QEvent::Close && tipo != QEvent::Hide && tipo != QEvent::ParentChange) ||
        !oggetto->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(oggetto);
    switch (tipo) {
    case QEvent::Show:
        if (eFinestra(widget)) {
            m_inChiusura.remove(widget);
            aggiungi(widget);
        }
        break;
    case QEvent::Close:
        if (finestraDi(widget)) {
            m_inChiusura.insert(widget);
            connect(widget, &QObject::destroyed, this, &RegistroFinestre::distrutto, Qt::UniqueConnection);
            QMetaObject::invokeMethod(this, [this, p = QPointer<QWidget>(widget)] { verificaChiusura(p); }, Qt::QueuedConnection);
            // Closing the program: every window has already consented, so its close check does not run
            // again; an eaten close event stays accepted and the window closes. An MDI frame keeps its
            // own handling, which closes its content.
            if (m_chiusuraForzata && widget != m_tranne && !qobject_cast<QMdiSubWindow *>(widget))
                return true;
        }
        break;
    case QEvent::Hide:
        if (m_inChiusura.remove(widget))
            chiusa(widget);
        break;
    case QEvent::ParentChange: // a registered window put into an MDI frame: the frame counts instead
        if (inRegistro(widget) && !eFinestra(widget))
            togli(widget);
        break;
    default:
        break;
    }
    return false;
}

} // namespace ui
