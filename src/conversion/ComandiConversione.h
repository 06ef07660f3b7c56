#pragma once
// The lower part the conversion windows share: on the left a small frame with "Registro" and the
// register combo, on the right the button that converts and "&Chiudi"; above it the window's frame.
#include <QString>

class QComboBox;
class QPushButton;
class QWidget;

namespace conversione {

struct ComandiConversione {
    QComboBox *cmbRegistro;
    QPushButton *cmdShow;
    QPushButton *cmdClose;
};

// Lays out `finestra`: `sopra` (its list's frame) filling it, the lower part below; the small frame
// is named `nomeCornice`.
ComandiConversione componiFinestra(QWidget *finestra, QWidget *sopra, const QString &nomeCornice,
                                   const QString &testoEmetti);

} // namespace conversione
