#pragma once
// The columns of a short list (a few dozen rows) kept wide enough for their headings and texts:
// each column as wide as its own width, wider when its heading or one of its texts needs more,
// measured again whenever the rows or the headings change. It looks at the rows in view, so it is
// not for the pick lists, which can hold a hundred thousand: those measure their texts as they
// read them (ModelloElencoSelezione).
#include <functional>
#include <vector>

class QAbstractItemView;

namespace ui {

// `minime`: each column's own width in pixels, by column; a column without one (or with 0) keeps
// the width it has now as its least. The view must already have its model.
void colonneAlContenuto(QAbstractItemView *vista, std::vector<int> minime);
// The same with each column's own width asked when measuring (0: the width it has now as its
// least). Returns the measuring, for a caller whose own widths change.
std::function<void()> colonneAlContenuto(QAbstractItemView *vista, std::function<int(int)> minima);
// The same for a model that can tell, by column, the row of its widest text (-1: it cannot): only
// that cell is measured as drawn, not every row in view, so a list of thousands is sized at once.
std::function<void()> colonneAlContenuto(QAbstractItemView *vista, std::function<int(int)> minima,
                                         std::function<int(int)> rigaPiuLarga);

} // namespace ui
