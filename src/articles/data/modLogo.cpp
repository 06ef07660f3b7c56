#include "articles/data/modLogo.h"

#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/FileImmagine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace modLogo {

namespace {
// File errors as the program numbers them.
constexpr int ErroreAccessoFile = 75;
} // namespace

QString PercorsoLogo()
{
    return QDir(modMain::CartellaProgramma()).filePath(QStringLiteral("logo/logo.gif"));
}

void SostituisciLogo(const QString &nuovo)
{
    const QByteArray contenuto = immagini::LeggiFileImmagine(nuovo).dati;

    const QString destinazione = PercorsoLogo();
    QDir().mkpath(QFileInfo(destinazione).absolutePath());
    QSaveFile logo(destinazione);
    logo.setDirectWriteFallback(false);
    if (!logo.open(QIODevice::WriteOnly) || logo.write(contenuto) != contenuto.size() || !logo.commit())
        throw Errore(ErroreAccessoFile, QStringLiteral("Impossibile salvare il logo in %1: %2").arg(destinazione, logo.errorString()));
}

void EliminaLogo()
{
    QFile logo(PercorsoLogo());
    if (!logo.exists())
        return;
    if (!logo.remove())
        throw Errore(ErroreAccessoFile, QStringLiteral("Impossibile eliminare il logo %1: %2").arg(logo.fileName(), logo.errorString()));
}

void SalvaOmbreggiatura(bool ombreggiatura)
{
    contesto().ombreggiatura = ombreggiatura;
    impostazioni::salva(impostazioni::Documenti, QStringLiteral("Ombreggiatura"),
                        ombreggiatura ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace modLogo
