/*
 * Start-up windows that modMain's start-up drives through the FinestreAvvio overrides; the main
 * window is made on first preparation and kept afterwards.
 */
#pragma once
#include "core/Avvio.h"

#include <memory>

class frmMain;

// The program's own start-up windows.
class FinestreAvvioReali : public modMain::FinestreAvvio
{
public:
    FinestreAvvioReali();
    ~FinestreAvvioReali() override;

    void mostraSplash() override;
    std::optional<int> creaPrimoArchivio() override;
    void primaDellApertura(const QString &percorsoDatabase) override;
    void preparaPrincipale(const QString &titolo, const QString &pannelloAnno) override;
    void mostraPrincipale() override;

    // Null until preparaPrincipale first runs; m_principale owns it.
    frmMain *principale() const { return m_principale.get(); }

private:
    std::unique_ptr<frmMain> m_principale;
};
