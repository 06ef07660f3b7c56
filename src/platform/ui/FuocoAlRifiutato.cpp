#include "platform/ui/FuocoAlRifiutato.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace ui {

void tastieraAlCampo(QWidget *campo)
{
    if (!campo || !campo->isEnabled())
        return;
    campo->setFocus(Qt::OtherFocusReason);
    if (auto *casella = qobject_cast<QLineEdit *>(campo))
        casella->selectAll();
    else if (auto *numero = qobject_cast<QAbstractSpinBox *>(campo))
        numero->selectAll();
}

bool clicSuUnPulsante(const QFocusEvent &evento)
{
    // While the focus moves, the application's focus is already the control that takes it.
    return evento.reason() == Qt::MouseFocusReason && (QGuiApplication::mouseButtons() & Qt::LeftButton) &&
           qobject_cast<QAbstractButton *>(QApplication::focusWidget()) != nullptr;
}

} // namespace ui
