#pragma once
// What the interruption harnesses share: the child is the harness itself run with "--figlio" and its
// arguments; it writes one byte to its standard output when the work to interrupt begins, and the
// parent times the kill from there.
#include <QByteArray>
#include <QList>

namespace misure {

// Runs the child; with `dopoUs` >= 0 it is killed (SIGKILL) that many microseconds after its work
// began. The exit status, or -1 when it was killed; `durataUs` is how long it ran from then.
int eseguiFiglio(const char *programma, const QList<QByteArray> &argomenti, qint64 dopoUs,
                 qint64 *durataUs = nullptr);

// In the child: the work begins. False when the parent cannot be told.
bool segnalaInizio();

} // namespace misure
