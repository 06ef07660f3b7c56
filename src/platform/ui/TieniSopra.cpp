/*
 * Keeps one MDI subwindow above another. Each widget is traced up its parent chain to its
 * enclosing QMdiSubWindow. When both frames sit in one area, a handler on that area's activation
 * signal re-raises the upper frame each time the served frame becomes active.
 */
#include "platform/ui/TieniSopra.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace ui {

namespace {
QMdiSubWindow *cornice(QWidget *finestra)
{
    // The walk starts at the widget itself, so a QMdiSubWindow passed directly is its own frame,
    // and a null widget gives null.
    for (QWidget *w = finestra; w; w = w->parentWidget())
        if (auto *sotto = qobject_cast<QMdiSubWindow *>(w))
            return sotto;
    return nullptr;
}
} // namespace

void tieniSopra(QWidget *sopra, QWidget *servita)
{
    QMdiSubWindow *corniceSopra = cornice(sopra);
    QMdiSubWindow *corniceServita = cornice(servita);
    // Widgets outside any subwindow, or in two different areas, get no connection at all.
    if (!corniceSopra || !corniceServita || !corniceSopra->mdiArea() || corniceSopra->mdiArea() != corniceServita->mdiArea())
        return;
    // The QPointer goes null when the served frame is destroyed, so a later activation never
    // matches it.
    const QPointer<QMdiSubWindow> servitaViva(corniceServita);
    // With corniceSopra as the context, Qt drops the connection when that frame is destroyed.
    QObject::connect(corniceSopra->mdiArea(), &QMdiArea::subWindowActivated, corniceSopra,
                     [corniceSopra, servitaViva](QMdiSubWindow *attiva) {
                         // after the area has finished raising the window it activates
                         if (attiva && attiva == servitaViva && corniceSopra->isVisible())
                             QMetaObject::invokeMethod(corniceSopra, &QWidget::raise, Qt::QueuedConnection);
                     });
}

} // namespace ui
