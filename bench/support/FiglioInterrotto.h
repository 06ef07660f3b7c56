#pragma once
// The interruption harnesses' child process: run as "<program> --figlio <arguments...>", it tells
// the parent when its operation begins, and the parent may kill it (SIGKILL) a given time after.
#include <QStringList>

namespace misure {

// In the child, just before the operation: the parent times the kill from here, past the start-up.
bool segnalaAvvio();

// Runs `programma --figlio argomenti...`; with `dopoUs` >= 0 the child is killed that many
// microseconds after it signalled. The exit status, or -1 when it was killed (127 when it could not
// start); `durataUs` is how long it ran after signalling.
int eseguiFiglio(const char *programma, const QStringList &argomenti, qint64 dopoUs, qint64 *durataUs = nullptr);

} // namespace misure
