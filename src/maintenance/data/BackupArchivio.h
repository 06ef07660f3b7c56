#pragma once
// The backup of the database in use into a file of the backup format.
#include <QString>
#include <functional>

class clsHuffman;

namespace manutenzione {

// Codes an encrypted snapshot of the open database (a copy of its file made beside it under a
// read lock, so still encrypted and consistent, and deleted afterwards whatever happens) into `destinazione` through `huffman`, which reports the
// outcome with its messages, a failed snapshot included. True when the backup was written.
// `inAttesa` runs now and then while the snapshot is made.
bool backupArchivio(clsHuffman &huffman, const QString &destinazione, const std::function<void()> &inAttesa = {});

// The snapshot's file beside the database.
QString fileIstantanea(const QString &percorsoDatabase);

} // namespace manutenzione
