#pragma once
// Restoring the database in use from a backup file.
#include <QString>

class clsHuffman;

namespace manutenzione {

// Decodes `backup` through `huffman` into a work file in a work folder beside the database, checks it
// (verificaArchivio), keeps the previous database as a dated copy beside it, puts the work file
// in its place and opens it as the program's database, then confirms through huffman.Message.
// A database that cannot be replaced (controllaSostituibile), or whose owner and group this user
// cannot give the work file, is refused before anything is decoded. The work file and the dated
// copy are beside the file a link leads to.
// Throws HuffmanError (the codec's refusal of the file; a full disk named with the database, said
// untouched) or Errore (the refusal, the check, whose description ends by saying that the database
// in use is untouched, or the replacement: SostituzioneAnnullata when the new file did not open in
// its place); until the replacement the database in use is untouched, and it is open again in
// every case. Every step is recorded in the work folder before it is taken, and the record stays
// until what happened has been said (the confirmation, or the error's message): a stop is finished
// or undone, and said, by the next start.
void ripristinaArchivio(clsHuffman &huffman, const QString &backup);

} // namespace manutenzione
