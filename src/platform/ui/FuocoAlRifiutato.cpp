#include "platform/ui/FuocoAlRifiutato.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QLineEdit>

namespace ui {

void tastieraAlCampo(QWidget *campo)
{
    if (!campo || !campo->isVisible() || !campo->isEnabled())
        return;
    campo->setFocus(Qt::OtherFocusReason);
    if (auto *casella = qobject_cast<QLineEdit *>(campo))
        casella->selectAll();
    else if (auto *numero = qobject_cast<QAbstractSpinBox *>(campo))
        numero->selectAll();
}

bool tastieraSuUnPulsante(const QWidget *campo)
{
    // The window's own focus: a message just answered may not have given it back its activation yet.
    return qobject_cast<QAbstractButton *>(campo->window()->focusWidget()) != nullptr;
}

void riprendiDopoIlRifiuto(QWidget *campo)
{
    if (campo && tastieraSuUnPulsante(campo))
        tastieraAlCampo(campo);
}

} // namespace ui
