#pragma once
// Up and down arrows beside a box, with no number of their own: each step is handed to the owner,
// which steps what its box holds, so a typed value is never replaced by a stale one.
#include <QAbstractSpinBox>

namespace ui {

class FrecceSpinner : public QAbstractSpinBox
{
    Q_OBJECT
public:
    explicit FrecceSpinner(QWidget *genitore = nullptr);

    void stepBy(int passi) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // +1 for a click on the up arrow (or the Up key, the wheel), -1 for the down arrow.
    void passo(int passi);

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};

} // namespace ui
