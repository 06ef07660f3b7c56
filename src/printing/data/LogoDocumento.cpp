/*
 * Decides the invoice heading's logo at each print. It reads the firm's logo file once. When a
 * picture results, Image1 gets it and both Image1 and imgLogo are shown; otherwise only Image1 is
 * hidden. The company text controls are then shown exactly when there is no picture.
 */
#include "printing/data/LogoDocumento.h"

#include "articles/data/modLogo.h"
#include "printing/data/LogoStampa.h"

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

std::vector<ImpostazioneControllo> ImpostaLogoDocumento(const QString &titolo)
{
    const LogoStampa logo = LeggiLogoStampa(modLogo::PercorsoLogo());
    // A missing file gives no problem text and so no message; only a file that exists but cannot
    // be read is reported.
    if (!logo.problema.isEmpty())
        AvvisaLoghiNonStampati({logo.problema}, titolo);
    const bool presente = !logo.immagine.isNull();
    std::vector<ImpostazioneControllo> controlli;
    if (presente) {
        ImpostazioneControllo immagine = visibilita(QStringLiteral("Image1"), true);
        immagine.immagine = logo.immagine;
        controlli.push_back(immagine);
        controlli.push_back(visibilita(QStringLiteral("imgLogo"), true));
    } else {
        controlli.push_back(visibilita(QStringLiteral("Image1"), false));
    }
    // Each of the ten text controls gets an explicit visibility either way, so the layout's own
    // setting never decides it.
    for (const QString &controllo : testoAzienda())
        controlli.push_back(visibilita(controllo, !presente));
    return controlli;
}

} // namespace modStampe
