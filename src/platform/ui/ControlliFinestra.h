#pragma once
// The tab order of a window as one list of its controls, first to last.
#include <vector>

class QWidget;

namespace ui {

void ordineTab(const std::vector<QWidget *> &controlli);

} // namespace ui
