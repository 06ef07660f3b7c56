#include "platform/ui/OrdineTab.h"

#include <QWidget>

namespace ui {

void ordineTab(const std::vector<QWidget *> &controlli)
{
    for (std::size_t i = 1; i < controlli.size(); ++i)
        QWidget::setTabOrder(controlli[i - 1], controlli[i]);
}

} // namespace ui
