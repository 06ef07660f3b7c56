#pragma once
// What the list benchmarks share once the QApplication is made: the file opened through the
// program's own opening (read-only; a file from before the program's last upgrade step is copied
// and the copy upgraded), its master data loaded, and the working year set to the last year of
// documents in the file.
#include <QString>
#include <QtGlobal>

class QTemporaryDir;

namespace misure {

// `percorso`, or its upgraded copy in `cartella`, opened; `anno` the first column of `sqlAnno` (by
// default the invoices' last year) and the working year. The file opened, empty after saying why
// it does not open.
QString apriSullUltimoAnno(const QString &percorso, QTemporaryDir &cartella, qint64 &anno,
                           const QString &sqlAnno = QStringLiteral("SELECT max(AnnoDocumento) FROM Fatture"));

} // namespace misure
