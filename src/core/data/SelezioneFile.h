#pragma once
// The program's open-file dialogs, one per purpose; each returns the chosen file's full path, or
// "" when the user cancels. Every call starts from a fresh dialog in its own folder.
#include <QString>

class QWidget;

namespace frmDialogBox {

// An article's picture (also the company logo): "Selezione immagine articolo", from the
// program's "images" folder, bitmap, GIF and JPEG files.
QString SelezioneImmagineArticolo(QWidget *genitore = nullptr);
// The database file: "Selezione archivio dati", from the program folder, "*.mdb" files.
QString SelezioneDB(QWidget *genitore = nullptr);

} // namespace frmDialogBox
