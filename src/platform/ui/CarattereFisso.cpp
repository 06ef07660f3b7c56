#include "platform/ui/CarattereFisso.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

namespace ui {

namespace {

// The letters a description or a heading may hold beyond ASCII.
const QString AccentateItaliane = QStringLiteral("àèéìòùÀÈÉÌÒÙ");

// The same family and style as `modello` at the size of `richiesto`.
QFont allaStessaDimensione(QFont modello, const QFont &richiesto)
{
    if (richiesto.pointSizeF() > 0)
        modello.setPointSizeF(richiesto.pointSizeF());
    else if (richiesto.pixelSize() > 0)
        modello.setPixelSize(richiesto.pixelSize());
    return modello;
}

} // namespace

bool caratteriStessaLarghezza(const QFont &carattere)
{
    const QFontMetricsF metriche(carattere);
    const qreal zero = metriche.horizontalAdvance(QLatin1Char('0'));
    if (zero <= 0)
        return false;
    const auto uguale = [&](QChar c) { return std::abs(metriche.horizontalAdvance(c) - zero) < 1.0 / 64; };
    for (char16_t c = 0x20; c < 0x7f; ++c)
        if (!uguale(QChar(c)))
            return false;
    for (QChar c : AccentateItaliane)
        if (!uguale(c))
            return false;
    return true;
}

QFont carattereAPassoFisso(const QFont &richiesto)
{
    if (caratteriStessaLarghezza(richiesto))
        return richiesto;
    const QFont sistema = allaStessaDimensione(QFontDatabase::systemFont(QFontDatabase::FixedFont), richiesto);
    if (caratteriStessaLarghezza(sistema))
        return sistema;
    // The families flagged fixed-pitch first: the likeliest, and few to measure.
    const QStringList famiglie = QFontDatabase::families();
    for (const bool flaggate : {true, false}) {
        for (const QString &famiglia : famiglie) {
            if (QFontDatabase::isFixedPitch(famiglia) != flaggate || QFontDatabase::isPrivateFamily(famiglia))
                continue;
            QFont candidato = richiesto;
            candidato.setFamilies({famiglia});
            // A family not installed as asked comes out as another: judge only what was asked.
            if (QFontInfo(candidato).family() == famiglia && caratteriStessaLarghezza(candidato))
                return candidato;
        }
    }
    return sistema;
}

} // namespace ui
