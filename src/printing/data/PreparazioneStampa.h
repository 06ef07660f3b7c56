#pragma once
// What a print routine hands to the report engine: which layout, the rows it prints and the
// variable parts of the layout (captions, visibility, pictures, positions), addressed by section
// and control name. Everything here is decided without a window, so it is tested directly.
#include "platform/report/data/TabellaReport.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace modStampe {

// One change to one control of the layout; only the members that are set change. An empty
// `controllo` addresses the section itself (its height is the height of `geometria`).
// Positions and sizes are in twips.
struct ImpostazioneControllo {
    QString sezione, controllo;
    std::optional<QString> testo;
    std::optional<bool> visibile;
    std::optional<QImage> immagine; // the picture, read once by the preparation; a null one removes it
    std::optional<QRect> geometria;
};

struct PreparazioneStampa {
    QString layout;
    QString nomeFile; // what an export proposes ("Fattura 15-2025"); empty: from the preview's caption
    report::DatiReport dati;
    std::vector<ImpostazioneControllo> controlli;
    bool modale = false;
};

} // namespace modStampe
