#pragma once
// The program's file-open dialogs.
#include <QString>

namespace frmDialogBox {

// The database file: the chosen full path, or "" when the user cancels.
QString SelezioneDB();

} // namespace frmDialogBox
