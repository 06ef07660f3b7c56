#pragma once
// What the running application shows before any window: its name, its icon on every window and
// Qt's own texts in Italian.
class QTranslator;

// The translation installed (owned by the application), or nullptr when none was found.
QTranslator *PreparaApplicazione();
