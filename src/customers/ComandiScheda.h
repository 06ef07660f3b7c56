#pragma once
// The three buttons the customer cards and the municipality windows share: 0 saves, 1 closes the
// window, 2 closes it and opens its twin in its place (the new-record window and the
// view-and-modify one lead to each other).
#include "platform/ui/AperturaFinestre.h"

#include <functional>

class QWidget;

namespace ComandiScheda {

void Esegui(QWidget *finestra, int Index, const std::function<void()> &salva, const ui::Fabbrica &gemella);

} // namespace ComandiScheda
