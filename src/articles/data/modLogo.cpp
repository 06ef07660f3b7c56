#include "articles/data/modLogo.h"

#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/FileImmagine.h"
#include "platform/FileNuovo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace modLogo {

QString PercorsoLogo()
{
    return QDir(modMain::CartellaProgramma()).filePath(QStringLiteral("logo/logo.gif"));
}

void SostituisciLogo(const QString &nuovo)
{
    const QByteArray contenuto = immagini::LeggiFileImmagine(nuovo).dati;

    const QString destinazione = PercorsoLogo();
    QDir().mkpath(QFileInfo(destinazione).absolutePath());
    // Never through a link at the logo's name: it could lead to any file of the user's.
    FileNuovo logo(destinazione, FileNuovo::Nome::Programma);
    logo.dispositivo().write(contenuto);
    // A write that failed (a full disk) is told here, naming the file and why.
    logo.conferma();
}

void EliminaLogo()
{
    QFile logo(PercorsoLogo());
    if (!logo.exists())
        return;
    if (!logo.remove())
        throw Errore(Errore::AccessoFile, QStringLiteral("Impossibile eliminare il logo %1: %2").arg(logo.fileName(), logo.errorString()));
}

void SalvaOmbreggiatura(bool ombreggiatura)
{
    contesto().ombreggiatura = ombreggiatura;
    impostazioni::salva(impostazioni::Documenti, QStringLiteral("Ombreggiatura"),
                        ombreggiatura ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace modLogo
