/*
 * Gathers the registry's windows and every visible top-level widget, hides and deletes each but
 * `tranne`, then runs the pending deletions.
 */
#include "FinestreAperte.h"

#include "platform/ui/RegistroFinestre.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace testsupport {

void chiudiFinestreAperte(const QWidget *tranne)
{
    // QPointer turns null for a window destroyed before its turn.
    QList<QPointer<QWidget>> finestre;
    for (QWidget *finestra : ui::RegistroFinestre::istanza().aperte())
        finestre << finestra;
    for (QWidget *finestra : QApplication::topLevelWidgets()) {
        if (finestra->isVisible())
            finestre << finestra;
    }
    for (const QPointer<QWidget> &finestra : finestre) {
        if (finestra && finestra != tranne) {
            finestra->hide();
            finestra->deleteLater();
        }
    }
    // Runs the pending deleteLater calls now, which a plain processEvents does not do.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace testsupport
