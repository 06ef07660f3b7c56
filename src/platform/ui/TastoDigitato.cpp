#include "platform/ui/TastoDigitato.h"

#include <QKeyEvent>

namespace ui {

// The rule a line edit follows before it inserts a key's text.
bool tastoDigitato(const QKeyEvent &tasto)
{
    const QString testo = tasto.text();
    if (testo.isEmpty())
        return false;
    const QChar primo = testo.front();
    // Joiners and direction marks are typed, Ctrl+Shift included on some keyboards.
    if (primo.category() == QChar::Other_Format)
        return true;
    // Ctrl with or without Shift is a shortcut; Ctrl with Alt is AltGr on some keyboards.
    const Qt::KeyboardModifiers modificatori = tasto.modifiers();
    if (modificatori == Qt::ControlModifier || modificatori == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return primo.isPrint() || primo.category() == QChar::Other_PrivateUse ||
           (primo.isHighSurrogate() && testo.size() > 1 && testo.at(1).isLowSurrogate());
}

} // namespace ui
