#pragma once
// What the document and load browsers share: their layout and their lists' columns.
#include "archive/data/RigaArchivio.h"

#include <vector>

class ModelloDocumentiArchivio;
class QLayout;
class QPushButton;
class QWidget;

namespace ui {
class VistaElenco;
}

namespace archivio {

// The browser's layout: `sceltaArchivio` (the archive's label and combo) on top; below it the two
// views in one place, one shown at a time, taking the room the window gains (each keeps its room
// while hidden, so that the window opens wide enough for either); `selezione` bottom left and the
// buttons bottom right.
void componiSfogliatore(QWidget *finestra, QLayout *sceltaArchivio, QWidget *tutte, QWidget *perCliente,
                        QWidget *selezione, const std::vector<QPushButton *> &pulsanti);

// The list's columns fitted to their texts in sight, each at least the width its column gives in
// twips; the room left over goes to the names (the customer's or supplier's, else the reason of
// transport).
void adattaColonne(ui::VistaElenco *elenco, const ModelloDocumentiArchivio *modello);

} // namespace archivio
