#pragma once
// What a shown window cuts off, as the user would miss it: a label or button caption wider than its
// control, a box whose text does not fit it, a column heading wider than its column, a list cell
// whose text is wider than the cell (the list shortens it with "..."), a list whose columns do not
// all fit its width.
#include <QStringList>

class QAbstractItemView;
class QWidget;

namespace report {
class DocumentoReport;
}

namespace testsupport {

// One entry per visible control of the window (the window included) that cuts its text:
// "objectName: text". Of a list, the rows in view are looked at (in a tree, those of its open nodes too).
QStringList testiTagliati(const QWidget *finestra);

// The view's visible columns, side by side, are wider than the part of the view that shows them.
bool colonneOltreLaVista(const QAbstractItemView *vista);

// The same on paper, for one page of a report: "section.control: text (why)" for each text that
// runs out of its box at the size it is printed in (measured by Qt's own text layout), that is cut
// without ending in "…", cut while it could still shrink, or cut although it is a figure.
QStringList testiTagliatiSullaCarta(const report::DocumentoReport &documento, int pagina);

} // namespace testsupport
