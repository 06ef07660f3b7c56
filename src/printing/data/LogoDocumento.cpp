#include "printing/data/LogoDocumento.h"

#include "articles/data/modLogo.h"
#include "platform/Errore.h"

#include <QFileInfo>
#include <QImageReader>

namespace modStampe {

namespace {

// The company text block the logo replaces.
const QStringList &testoAzienda()
{
    static const QStringList controlli{QStringLiteral("Text11"),  QStringLiteral("Text19"),  QStringLiteral("Text13"),
                                       QStringLiteral("Text14"),  QStringLiteral("Text15"),  QStringLiteral("Text16"),
                                       QStringLiteral("Text20"),  QStringLiteral("Label10"), QStringLiteral("Label45"),
                                       QStringLiteral("Label46")};
    return controlli;
}

ImpostazioneControllo visibilita(const QString &controllo, bool visibile)
{
    ImpostazioneControllo impostazione{QStringLiteral("H"), controllo, {}, {}, {}, {}};
    impostazione.visibile = visibile;
    return impostazione;
}

} // namespace

std::vector<ImpostazioneControllo> ImpostaLogoDocumento()
{
    const QString logo = modLogo::PercorsoLogo();
    const bool presente = QFileInfo(logo).isFile();
    std::vector<ImpostazioneControllo> controlli;
    if (presente) {
        if (!QImageReader(logo).canRead())
            throw Errore(481, QStringLiteral("Immagine non valida: %1").arg(logo));
        ImpostazioneControllo immagine = visibilita(QStringLiteral("Image1"), true);
        immagine.immagine = logo;
        controlli.push_back(immagine);
        controlli.push_back(visibilita(QStringLiteral("imgLogo"), true));
    } else {
        controlli.push_back(visibilita(QStringLiteral("Image1"), false));
    }
    for (const QString &controllo : testoAzienda())
        controlli.push_back(visibilita(controllo, !presente));
    return controlli;
}

} // namespace modStampe
