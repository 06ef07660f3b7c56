#pragma once
// The main window's area of child windows, with the program's picture behind them, painted
// straight into the area where it is exposed (the area's own background brush would be a copy of
// the whole picture, made first and then copied at every paint).
#include "core/ImmaginiProgramma.h"

#include <QMdiArea>

#include <optional>

class AreaFinestre : public QMdiArea
{
    Q_OBJECT
public:
    explicit AreaFinestre(QWidget *genitore = nullptr);

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    // Laid out for the area's size, kept until the size changes.
    std::optional<ImmaginiProgramma::Sfondo> m_sfondo;
};
