#pragma once
// A list that is costly to fill and that most openings of its window never use (twenty thousand
// customers in a filter box) is filled the first time the user reaches it: focus, click or wheel.
#include <QString>
#include <functional>

class QWidget;

namespace ui {

// Runs `carica` once, before the event that first reaches `controllo` is handled; an error
// is shown naming the control's window, as any handler's.
void caricaAlPrimoUso(QWidget *controllo, const QString &routine, std::function<void()> carica);

} // namespace ui
