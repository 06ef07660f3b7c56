#pragma once
// A print's modeless preview timed up to what the user waits for: the first paint of its pages.
#include <QString>

#include <functional>

namespace misure {

class DisegnoNudo;

// From `mostra` up to the end of the first paint of the pages of the preview of `layout`, which is
// then closed; -1 when no page was painted within 10 s. With `disegno` not yet collected, what the
// preview shows is read into it once painted, before it closes.
double primaPagina(const QString &layout, const std::function<void()> &mostra, DisegnoNudo *disegno = nullptr);

// The same preview window of `layout`, the layout as designed and no rows, up to its first paint:
// the empty side of a preview's Confronto.
double anteprimaVuota(const QString &layout);

} // namespace misure
