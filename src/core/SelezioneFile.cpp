/*
 * Opens the database file dialog in the program's folder, offering only .mdb files, with no parent
 * window.
 */
#include "core/SelezioneFile.h"

#include "core/modMain.h"
#include "platform/ui/DialogService.h"

namespace frmDialogBox {

QString SelezioneDB()
{
    return ui::dialoghi().apriFile({QStringLiteral("Selezione archivio dati"), modMain::CartellaProgramma(),
                                    {QStringLiteral("Quorvel dati (*.mdb)")}},
                                   nullptr);
}

} // namespace frmDialogBox
