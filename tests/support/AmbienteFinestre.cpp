/*
 * Builds the window-test environment: settings are reset and the fixture opened as the program's
 * connection before any window exists. Teardown closes every window before closing that
 * connection.
 */
#include "AmbienteFinestre.h"

#include "core/data/modMain.h"
#include "platform/ui/RegistroFinestre.h"
#include "support/FinestreAperte.h"

#include <QCoreApplication>

namespace testsupport {

AmbienteFinestre::AmbienteFinestre(const QString &righe) : database(righe)
{
    azzeraImpostazioni();
    database.apriComeConnessioneProgramma();
}

AmbienteFinestre::~AmbienteFinestre()
{
    chiudiFinestreAperte(); // the main window included
    modMain::ChiudiConnessione();
}

void AmbienteFinestre::attendi()
{
    // Several rounds, so that deletions posted while one round runs are handled in the next.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QWidget *AmbienteFinestre::finestraAperta(const QMetaObject &classe) const
{
    // Pending events run first, so the registry is asked only after queued closes and shows have
    // taken effect.
    attendi();
    return ui::RegistroFinestre::istanza().aperta(classe);
}

} // namespace testsupport
