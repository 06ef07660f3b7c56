#pragma once
// Printing to a file from the print dialog. The print system would write the file in place,
// through a link or over any file at the name, and the dialog's own check of the name opens it
// before it is accepted, which waits for ever on a FIFO. So the name a print to file is given
// goes through the program's own check before the dialog's, and the file is written as an
// export is, never by the print system.
#include <QString>
#include <functional>

class QPrintDialog;
class QPrinter;

namespace report {

// Whether the printer the dialog was accepted with writes a file rather than printing.
bool stampaSuFile(const QPrinter &stampante);

// When the dialog is accepted with a file to write, `accettabile` judges its name first (a name
// without a folder is in the home folder, where the dialog puts it, and is shown so): false keeps
// the dialog open, the name untouched by the dialog. A dialog that cannot be watched so offers no
// printing to a file.
void controllaNomeStampaSuFile(QPrintDialog &dialogo, std::function<bool(const QString &)> accettabile);

} // namespace report
