#pragma once
// Qt's own texts (file chooser, print preview, standard buttons) in Italian, like the rest of the program.
class QTranslator;

namespace ui {

// Installs Qt's Italian translation on the running application; nullptr (with a warning in the
// log) when the translation files are not installed.
QTranslator *installaTraduzioniQt();

} // namespace ui
