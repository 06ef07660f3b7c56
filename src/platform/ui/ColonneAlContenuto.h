#pragma once
// The columns of a short list (a few dozen rows) kept wide enough for their headings and texts:
// each column as wide as its own width, wider when its heading or one of its texts needs more,
// measured again whenever the rows or the headings change. It looks at the rows in view, so it is
// not for the pick lists, which can hold a hundred thousand: those measure their texts as they
// read them (ModelloElencoSelezione).
#include <QSize>

#include <functional>
#include <vector>

class QAbstractItemView;
class QWidget;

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

// The width the view needs to show every column whole: the columns as they are now, the row
// headings, the frame and room for a vertical scroll bar.
int larghezzaColonne(const QAbstractItemView *vista);
// The size hint of `contenitore` (a window, or a control holding the view in its layouts), widened
// so that the view, as wide as the layouts let it be, shows every column whole: a child window opens
// that wide, within the room its place offers.
QSize suggerimentoConColonne(const QWidget *contenitore, QSize suggerimento, const QAbstractItemView *vista);

} // namespace ui
