#pragma once
// A line list whose description takes the room left, in a window the user can widen.
#include <QString>

class QTreeView;
class QWidget;

namespace testsupport {

// What is wrong, "" when nothing: the list's columns do not fill it; or, once the window has grown,
// the room it gained did not all go to the column `descrizione` while the others kept their widths
// (a description no wider than its texts at first may give the others back the room they lent it: then no column is
// narrower and the columns fill the list), or some text of the window is cut.
QString erroriStanzaAllaDescrizione(QWidget *finestra, QTreeView *elenco, int descrizione);

// What is wrong, "" when nothing: the column `descrizione` cuts a text in sight while another
// column is wider than its heading and its widest text in sight.
QString stanzaTenutaDalleAltreColonne(const QTreeView *elenco, int descrizione);

} // namespace testsupport
