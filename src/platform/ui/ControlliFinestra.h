#pragma once
// Small pieces every window builds its controls with.
#include <initializer_list>
#include <vector>

class QEvent;
class QLabel;
class QString;
class QWidget;

namespace ui {

// The tab order of a window as one list of its controls, first to last.
void ordineTab(const std::vector<QWidget *> &controlli);
// The same list given in parts, one after another (a part the window shares with others).
void ordineTab(std::initializer_list<std::vector<QWidget *>> parti);

// A label named `nome` that leads to `campo` (its access key reaches the field, and assistive
// tools read the field's name from it).
QLabel *etichetta(const QString &testo, const QString &nome, QWidget *campo, QWidget *genitore);
// One label over several fields ("Sconti" over three boxes): it leads to the first, and each field
// is named after it with its place ("Sconti 1", "Sconti 2", ...), so that assistive tools and
// messages tell the fields apart.
QLabel *etichettaComune(const QString &testo, const QString &nome, const std::vector<QWidget *> &campi,
                        QWidget *genitore);
// A caption as it reads: its access key's '&' dropped, "&&" a plain '&'.
QString senzaTastoDiAccesso(const QString &testo);
// The field as the user knows it: the name given to it, or else the text of the label that leads
// to it; empty when it has neither.
QString nomeCampo(const QWidget *campo);

// The boxes of a town (30 characters), its province (2) and postcode (5): the town gets room for a
// whole name, the other two no more than their few characters need.
void larghezzeLocalita(QWidget *citta, QWidget *provincia, QWidget *cap);

// The caption of the window that holds the control: its dialog or top-level window, or the child
// window in the main window's area (whose window() is the main window itself).
QString titoloFinestra(const QWidget *controllo);

// A focus-out that leaves the field, for the handlers that rewrite a field's text as it is left: a
// popup of its own (its context menu, a drop-down list, a calendar) takes the focus only until the
// choice made there comes back to the field, and another window only until its own is active
// again. An action about to use the field while it keeps the focus counts as leaving it
// (LetturaPrimaDelleAzioni).
bool lasciaIlCampo(const QEvent *evento);

// The tabs that hold the control brought forward, so that it can be seen and take the focus.
void mostraSchedeDi(QWidget *controllo);

} // namespace ui
