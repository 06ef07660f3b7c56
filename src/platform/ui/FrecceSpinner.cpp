/*
 * A spin box cut down to its arrows: its line edit is hidden and read-only, and stepBy only emits
 * passo, so the owner decides what a step changes.
 */
#include "platform/ui/FrecceSpinner.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace ui {

FrecceSpinner::FrecceSpinner(QWidget *genitore) : QAbstractSpinBox(genitore)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // NoFocus leaves the keyboard in the owner's box when an arrow is clicked.
    setFocusPolicy(Qt::NoFocus);
    lineEdit()->setReadOnly(true);
    lineEdit()->hide();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FrecceSpinner::stepBy(int passi)
{
    emit passo(passi);
}

// Only as wide as its arrows.
QSize FrecceSpinner::sizeHint() const
{
    QStyleOptionSpinBox opzioni;
    initStyleOption(&opzioni);
    const QSize intera = QAbstractSpinBox::sizeHint();
    opzioni.rect = QRect(QPoint(0, 0), intera);
    // The up arrow's rectangle, taken in a box of full hint size, gives the arrows' width; the
    // frame is added on both sides.
    const QRect frecce = style()->subControlRect(QStyle::CC_SpinBox, &opzioni, QStyle::SC_SpinBoxUp, this);
    const int cornice = style()->pixelMetric(QStyle::PM_SpinBoxFrameWidth, &opzioni, this);
    return {frecce.width() + 2 * cornice, intera.height()};
}

} // namespace ui
