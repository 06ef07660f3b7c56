#pragma once
// Typing into a grid cell as the user does: the cell's editor opens, its text is replaced and,
// unless told otherwise, Enter confirms it. And a whole row selected by a click on its row header.
class QAbstractItemView;
class QLineEdit;
class QModelIndex;
class QString;
class QTableView;

namespace testsupport {

// False when no text editor opened on the cell.
bool scriviNellaCella(QAbstractItemView *vista, const QModelIndex &cella, const QString &testo, bool conferma = true);

void clicSulSelettoreDiRiga(QTableView *griglia, int riga);

// A click on a cell of a schedule grid's view, its rows numbered as the grid numbers them (1: the
// first instalment, below the headings).
void clicSullaRata(QAbstractItemView *vista, int riga, int colonna);

// An edit box of a schedule grid (casella_<column>) opened over the first instalment as the user
// opens it, by a double click on its cell ("&Aggiungi" pressed first when the grid has none). True
// when it is open.
bool apriCasellaDellaRata(QLineEdit *casella);

} // namespace testsupport
