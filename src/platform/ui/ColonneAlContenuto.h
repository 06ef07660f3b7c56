#pragma once
// The columns of a short list (a few dozen rows) kept wide enough for their texts: each column as
// wide as its own width, wider when one of its texts needs more, measured again whenever the rows
// change. It looks at every row, so it is not for the pick lists, which can hold a hundred
// thousand: those measure their texts as they read them (ModelloElencoSelezione).
#include <vector>

class QAbstractItemView;

namespace ui {

// `minime`: each column's own width in pixels, by column; a column without one (or with 0) keeps
// the width it has now as its least. The view must already have its model.
void colonneAlContenuto(QAbstractItemView *vista, std::vector<int> minime);

} // namespace ui
