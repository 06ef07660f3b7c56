#include "platform/ui/ControlliFinestra.h"

#include <QLabel>

namespace ui {

void ordineTab(const std::vector<QWidget *> &controlli)
{
    for (std::size_t i = 1; i < controlli.size(); ++i)
        QWidget::setTabOrder(controlli[i - 1], controlli[i]);
}

QLabel *etichetta(const QString &testo, const QString &nome, QWidget *campo, QWidget *genitore)
{
    auto *label = new QLabel(testo, genitore);
    label->setObjectName(nome);
    label->setBuddy(campo);
    return label;
}

} // namespace ui
