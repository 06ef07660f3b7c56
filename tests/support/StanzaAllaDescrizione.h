#pragma once
// A line list whose description takes the room left, in a window the user can widen.
#include <QString>

class QTreeView;
class QWidget;

namespace testsupport {

// What is wrong, "" when nothing: the list's columns do not fill it; or, once the window has grown,
// the room it gained did not all go to the column `descrizione` while the others kept their widths,
// or some text of the window is cut.
QString erroriStanzaAllaDescrizione(QWidget *finestra, QTreeView *elenco, int descrizione);

} // namespace testsupport
