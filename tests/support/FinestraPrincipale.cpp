/*
 * Shows a main window holding an MDI area, which the window registry uses while the instance
 * lives.
 */
#include "FinestraPrincipale.h"

#include "platform/ui/RegistroFinestre.h"

#include <QMdiArea>

namespace testsupport {

FinestraPrincipale::FinestraPrincipale(QSize dimensione) : finestra(new QMainWindow), area(new QMdiArea)
{
    finestra->setCentralWidget(area);
    finestra->resize(dimensione);
    finestra->show();
    ui::RegistroFinestre::istanza().impostaAreaFigli(area);
}

FinestraPrincipale::~FinestraPrincipale()
{
    // Cleared first, so the registry keeps no pointer to the area the delete destroys.
    ui::RegistroFinestre::istanza().impostaAreaFigli(nullptr);
    delete finestra;
}

} // namespace testsupport
