#pragma once
// The backup of the database in use into a file of the backup format.
#include "maintenance/data/HuffmanError.h"

#include <QString>
#include <functional>

class clsHuffman;

namespace db {
class DbError;
}

namespace manutenzione {

// Codes an encrypted snapshot of the open database (a copy of its file made under a read lock, so
// still encrypted and consistent, and deleted afterwards whatever happens) into `destinazione`
// through `huffman`, which reports the outcome with its messages, a failed snapshot included. The
// snapshot is made beside the database, or beside the backup when the database's folder cannot
// take it. True when the backup was written. `inAttesa` runs now and then while the snapshot is
// made.
bool backupArchivio(clsHuffman &huffman, const QString &destinazione, const std::function<void()> &inAttesa = {});

// A database error in the codec's terms (a full disk, naming `cartella` when given, an I/O error,
// a folder that cannot be written: with the codec's Italian descriptions), so that it is reported
// as the codec's own.
HuffmanError comeErroreCodec(const db::DbError &errore, const QString &origine, const QString &cartella = {});

// The name of the backup file in the folder the user chooses.
QString nomeFileBackup();

} // namespace manutenzione
