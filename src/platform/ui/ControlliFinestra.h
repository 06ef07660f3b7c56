#pragma once
// Small pieces every window builds its controls with.
#include <vector>

class QLabel;
class QString;
class QWidget;

namespace ui {

// The tab order of a window as one list of its controls, first to last.
void ordineTab(const std::vector<QWidget *> &controlli);

// A label named `nome` that leads to `campo` (its access key reaches the field, and assistive
// tools read the field's name from it).
QLabel *etichetta(const QString &testo, const QString &nome, QWidget *campo, QWidget *genitore);

} // namespace ui
