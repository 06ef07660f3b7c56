/*
 * Follows QDialog::done with hide in place of close. It emits accepted or rejected, then finished;
 * any other result emits finished alone.
 */
#include "platform/ui/ConcludiNascondendo.h"

#include "platform/ui/RegistroFinestre.h"

#include <QDialog>
#include <QPointer>

namespace ui {

void concludiNascondendo(QDialog &dialogo, int esito)
{
    const QPointer<QDialog> vivo(&dialogo); // a receiver of the signals may delete it
    dialogo.setResult(esito);
    dialogo.hide();
    RegistroFinestre::istanza().accantona(&dialogo);
    if (esito == QDialog::Accepted)
        emit dialogo.accepted();
    else if (esito == QDialog::Rejected)
        emit dialogo.rejected();
    // finished is not emitted if a receiver of accepted or rejected deleted the dialog.
    if (vivo)
        emit dialogo.finished(esito);
}

} // namespace ui
