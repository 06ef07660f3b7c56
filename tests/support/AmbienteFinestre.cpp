#include "AmbienteFinestre.h"

#include "core/modMain.h"
#include "platform/ui/RegistroFinestre.h"
#include "support/FinestreAperte.h"

#include <QCoreApplication>
#include <QMdiArea>

AmbienteFinestre::AmbienteFinestre(const QString &righe)
    : database(righe), principale(new QMainWindow), area(new QMdiArea)
{
    testsupport::azzeraImpostazioni();
    database.apriComeConnessioneProgramma();
    principale->setCentralWidget(area);
    principale->resize(1400, 1000);
    principale->show();
    ui::RegistroFinestre::istanza().impostaAreaFigli(area);
}

AmbienteFinestre::~AmbienteFinestre()
{
    testsupport::chiudiFinestreAperte(); // the main window included
    delete principale;
    modMain::ChiudiConnessione();
}

void AmbienteFinestre::attendi()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QWidget *AmbienteFinestre::finestraAperta(const QMetaObject &classe) const
{
    attendi();
    return ui::RegistroFinestre::istanza().aperta(classe);
}
