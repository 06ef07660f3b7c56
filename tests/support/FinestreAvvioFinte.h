#pragma once
// Start-up's windows, recorded instead of shown, so that modMain::Main runs headless.
#include "core/Avvio.h"
#include "core/data/modMain.h"
#include "maintenance/data/LavoriInterrotti.h"

#include <QString>
#include <QStringList>

namespace testsupport {

class FinestreAvvioFinte : public modMain::FinestreAvvio
{
public:
    void mostraSplash() override { passi << QStringLiteral("splash"); }
    // The new-archive window creates `annoCreato`, or is refused when it is 0.
    std::optional<int> creaPrimoArchivio() override
    {
        passi << QStringLiteral("nuovo archivio");
        if (!annoCreato)
            return std::nullopt;
        modMain::ConnessioneDB().esegui(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (?)"), {annoCreato});
        return annoCreato;
    }
    // As the program does.
    void primaDellApertura(const QString &percorsoDatabase) override { manutenzione::recuperaLavoriInterrotti(percorsoDatabase); }
    void preparaPrincipale(const QString &t, const QString &p) override
    {
        titolo = t;
        pannello = p;
        passi << QStringLiteral("principale");
    }
    void mostraPrincipale() override { passi << QStringLiteral("mostra"); }

    int annoCreato = 0;
    QStringList passi;
    QString titolo;
    QString pannello;
};

} // namespace testsupport
