#pragma once
#include "platform/interaction/DialogService.h"

namespace ui {

// The real dialogs: QMessageBox and QFileDialog.
class QtDialogService : public DialogService
{
public:
    Risposta mostra(const Messaggio &messaggio, QWidget *genitore) override;
    QString apriFile(const RichiestaFile &richiesta, QWidget *genitore) override;
    QString salvaFile(const RichiestaFile &richiesta, QWidget *genitore) override;
};

} // namespace ui
