#pragma once
// What a conversion window does once the new document is stored: asks whether to open it, and on
// Yes opens it in its editor and closes the window.
#include <QString>
#include <functional>

class QWidget;

namespace conversione {

// Asks `domanda` (Yes and No, question icon, `titolo`); on Yes `apri` opens the new document
// (nullptr when it could not, having said why) and `finestra` closes. An error here is shown in the
// conversions' box naming `routine` and `modulo`: the document stays stored and nothing is undone.
// True when the editor shows the document.
bool OffriApertura(QWidget *finestra, const QString &domanda, const QString &titolo,
                   const std::function<QWidget *()> &apri, const QString &routine, const QString &modulo);

} // namespace conversione
