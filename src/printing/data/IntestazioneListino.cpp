/*
 * Works out the price-list heading. It reads the title band and label rectangles from section "H".
 * It then tries the list's own logo and, failing it, the firm's, and returns the control changes
 * that show the picture and move either the band or the picture. Unreadable logos are gathered and
 * reported in one message first.
 */
#include "printing/data/IntestazioneListino.h"

#include "articles/data/modLogo.h"
#include "core/data/modMain.h"
#include "printing/data/LogoStampa.h"

#include <QDir>

namespace modStampe {

namespace {

// The picture's frame, in twips.
const QRect CorniceLogo(50, 50, 4530, 2267);
// Room between the picture and what follows it.
constexpr int StaccoBanda = 500;
// Added to the picture frame's height to give the section's new height when a logo prints.
constexpr int StaccoSezione = 950;
// Gap between the bottom of the title band and the top of the firm's logo placed under it.
constexpr int StaccoLogo = 100;

ImpostazioneControllo controllo(const QString &nome)
{
    return ImpostazioneControllo{QStringLiteral("H"), nome, {}, {}, {}, {}};
}

} // namespace

GeometriaIntestazioneListino LeggiGeometriaIntestazioneListino(report::LayoutReport layout)
{
    // Each rectangle is the control's x, y, width and height exactly as the layout stores them.
    const auto rettangolo = [&](const QString &nome) {
        const report::Controllo &c = layout.sezione(QStringLiteral("H")).controllo(nome);
        return QRect(c.x, c.y, c.larghezza, c.altezza);
    };
    return {rettangolo(QStringLiteral("Shape1")), rettangolo(QStringLiteral("Label1"))};
}

QString PercorsoLogoListino()
{
    return QDir(modMain::CartellaProgramma()).filePath(QStringLiteral("logo/lstlogo.gif"));
}

std::vector<ImpostazioneControllo> ImpostaIntestazioneListino(const QString &descrizioneListino, const QString &titolo,
                                                              const GeometriaIntestazioneListino &layout)
{
    std::vector<ImpostazioneControllo> controlli;
    ImpostazioneControllo immagine = controllo(QStringLiteral("Image1"));
    immagine.visibile = false;
    immagine.geometria = CorniceLogo;

    ImpostazioneControllo descrizione = controllo(QStringLiteral("txtDescrizione"));
    // The list's description and the title are joined by a literal "...".
    descrizione.testo = descrizioneListino + QStringLiteral("...") + titolo;

    // A logo that cannot be read is left out: the list's own gives way to the firm's.
    QStringList problemi;
    // A problem with the list's own logo is recorded even when the firm's logo then serves, so the
    // message names it.
    LogoStampa logo = LeggiLogoStampa(PercorsoLogoListino());
    const bool proprio = !logo.immagine.isNull();
    if (!logo.problema.isEmpty())
        problemi << logo.problema;
    // The firm's logo is read only when the list's own gave no picture, so at most two problems
    // reach the message.
    if (!proprio) {
        logo = LeggiLogoStampa(modLogo::PercorsoLogo());
        if (!logo.problema.isEmpty())
            problemi << logo.problema;
    }
    AvvisaLoghiNonStampati(problemi, QStringLiteral("Stampa listino"));
    const bool conLogo = !logo.immagine.isNull();
    if (conLogo) {
        immagine.immagine = logo.immagine;
        immagine.visibile = true;
    }
    if (conLogo && !proprio) {
        // The firm's logo leaves the band where it is: the picture goes below it, not over its title.
        const int sotto = layout.banda.y() + layout.banda.height() + StaccoLogo;
        // Example: a band at y 100 and 400 high gives sotto 600, and a height of 2317 - 600 =
        // 1717, so the picture still ends where the frame ends.
        immagine.geometria = QRect(CorniceLogo.x(), sotto, CorniceLogo.width(), CorniceLogo.bottom() + 1 - sotto);
    }
    controlli.push_back(immagine);
    controlli.push_back(descrizione);
    // Without any logo, only the hidden picture and the description change; band, label and
    // section keep their layout sizes.
    if (!conLogo)
        return controlli;

    if (proprio) {
        // Band and label shift right by the frame's width plus the gap, 4530 + 500 = 5030 twips.
        // The band narrows by the same amount, so its right edge stays put.
        const int spostamento = CorniceLogo.width() + StaccoBanda;
        ImpostazioneControllo banda = controllo(QStringLiteral("Shape1"));
        banda.geometria = QRect(spostamento, layout.banda.y(), layout.banda.width() - spostamento, layout.banda.height());
        ImpostazioneControllo etichetta = controllo(QStringLiteral("Label1"));
        // Translating by spostamento minus the label's x puts its left edge at spostamento; its y
        // and size stay.
        etichetta.geometria = layout.titolo.translated(spostamento - layout.titolo.x(), 0);
        controlli.push_back(banda);
        controlli.push_back(etichetta);
    }
    ImpostazioneControllo sezione = controllo(QString());
    // The empty control name addresses section "H" itself. Its height becomes 2267 + 950 = 3217
    // twips whenever a logo prints, own or firm's.
    sezione.geometria = QRect(0, 0, 0, CorniceLogo.height() + StaccoSezione);
    controlli.push_back(sezione);
    return controlli;
}

} // namespace modStampe
