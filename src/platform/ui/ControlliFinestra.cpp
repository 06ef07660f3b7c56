#include "platform/ui/ControlliFinestra.h"

#include "platform/ui/Twips.h"

#include <QLabel>
#include <QMdiSubWindow>

namespace ui {

void ordineTab(const std::vector<QWidget *> &controlli)
{
    for (std::size_t i = 1; i < controlli.size(); ++i)
        QWidget::setTabOrder(controlli[i - 1], controlli[i]);
}

void ordineTab(std::initializer_list<std::vector<QWidget *>> parti)
{
    std::vector<QWidget *> controlli;
    for (const std::vector<QWidget *> &parte : parti)
        controlli.insert(controlli.end(), parte.begin(), parte.end());
    ordineTab(controlli);
}

QLabel *etichetta(const QString &testo, const QString &nome, QWidget *campo, QWidget *genitore)
{
    auto *label = new QLabel(testo, genitore);
    label->setObjectName(nome);
    label->setBuddy(campo);
    return label;
}

void larghezzeLocalita(QWidget *citta, QWidget *provincia, QWidget *cap)
{
    citta->setMinimumWidth(twipInPixelX(3000));
    provincia->setMaximumWidth(twipInPixelX(600));
    cap->setMaximumWidth(twipInPixelX(900));
}

QString titoloFinestra(const QWidget *controllo)
{
    const QWidget *finestra = controllo;
    while (finestra && !finestra->isWindow() && !qobject_cast<const QMdiSubWindow *>(finestra->parentWidget()))
        finestra = finestra->parentWidget();
    return finestra ? finestra->windowTitle() : QString();
}

} // namespace ui
