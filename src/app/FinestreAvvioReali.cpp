#include "app/FinestreAvvioReali.h"

#include "app/MenuPrincipale.h"
#include "core/frmMain.h"
#include "core/frmNuovoArchivioDocumenti.h"
#include "core/frmSplash.h"
#include "maintenance/data/LavoriInterrotti.h"
#include "platform/ui/RegistroFinestre.h"

FinestreAvvioReali::FinestreAvvioReali()
{
    ui::RegistroFinestre::istanza(); // from the splash on, every window counts
}

FinestreAvvioReali::~FinestreAvvioReali() = default;

void FinestreAvvioReali::mostraSplash()
{
    frmSplash splash;
    splash.exec();
}

std::optional<int> FinestreAvvioReali::creaPrimoArchivio()
{
    frmNuovoArchivioDocumenti finestra;
    finestra.setArchivioVuoto(true);
    finestra.exec();
    return finestra.AnnoCreato();
}

void FinestreAvvioReali::primaDellApertura(const QString &percorsoDatabase)
{
    // A restore or compaction cut short, finished or undone; what backups left cleared.
    manutenzione::recuperaLavoriInterrotti(percorsoDatabase);
}

void FinestreAvvioReali::preparaPrincipale(const QString &titolo, const QString &pannelloAnno)
{
    if (!m_principale)
        m_principale = std::make_unique<frmMain>(MenuPrincipale::Voci());
    m_principale->setWindowTitle(titolo);
    m_principale->impostaPannelloAnno(pannelloAnno);
}

void FinestreAvvioReali::mostraPrincipale()
{
    m_principale->showMaximized();
    // The keyboard comes to it as it came to the start-up's windows before it: on a display without
    // a window manager nobody else hands it over, and the user could not type.
    m_principale->activateWindow();
}
