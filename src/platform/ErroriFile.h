#pragma once
// A failed file operation as the user is told of it: the program's number for it and an Italian
// description (the system's own words are for the log, where the caller writes them).
#include "platform/Errore.h"

#include <QString>

#include <sys/types.h>

namespace errorifile {

// The usual description of a file error number (Errore::FileNonTrovato...); any number it does not
// know is taken as Errore::AccessoFile.
Errore ordinario(int numero);

// The error matching `err`, the errno of a failed operation that was `leggendo` or writing. Where
// the cause lies in the folder written in (no room, no permission) and `cartella` is given, the
// description names it.
Errore daErrno(int err, bool leggendo, const QString &cartella = {});

// A user and a group as the messages name them: their names, or their numbers when they have none.
QString nomeUtente(uid_t utente);
QString nomeGruppo(gid_t gruppo);

} // namespace errorifile
