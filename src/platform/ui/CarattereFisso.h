#pragma once
// A font whose characters all have one width, for text set out in columns under a heading. The
// font's pitch flag is not trusted either way: fontconfig leaves it off on some monospace fonts
// (Noto Sans Mono, the desktop default of many systems) and sets it on fonts that are not for text.
#include <QFont>

namespace ui {

// True when every printable ASCII character and the Italian accented letters have one advance.
bool caratteriStessaLarghezza(const QFont &carattere);

// `richiesto` when its characters have one width; otherwise the system's fixed font, or the first
// installed family whose characters have one width, at the size of `richiesto`. The system's fixed
// font when none has.
QFont carattereAPassoFisso(const QFont &richiesto);

} // namespace ui
