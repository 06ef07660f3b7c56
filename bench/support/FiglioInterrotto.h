#pragma once
// The interruption harnesses' child process: the harness runs itself again with "--figlio" and the
// child's arguments, and kills it (SIGKILL) a chosen time after the child says its work begins.
#include "support/Misure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace misure {

// In the child, right before the work to interrupt: tells the parent to start its clock.
bool segnalaInizio();

// Runs `programma --figlio argomenti...`; with `dopoUs` >= 0 the child is killed that many
// microseconds after it signalled. The exit status, -1 when it was killed (127 when it could not
// start); `durataUs` is how long it ran after signalling.
int eseguiFiglio(const char *programma, const QStringList &argomenti, qint64 dopoUs, qint64 *durataUs = nullptr);

// What a harness's runs work with: the input file (left as it was), how many runs, the harness's
// own program to run as the child, the input's copy the runs start from and the file they work on.
struct ProveInterruzione {
    StatoFile ingresso;
    int prove = 20;
    QByteArray programma;
    QString originale;
    QString database;
};

// A harness's main, "<nome> <large.mdb> [runs]": as the child ("--figlio <database>") runs `figlio`;
// otherwise, on settings of its own, copies the input into a folder beside it and runs `prove`.
// The process's exit status.
int eseguiInterruzioni(int argc, char **argv, const char *nome, const std::function<int(const QString &)> &figlio,
                       const std::function<int(const ProveInterruzione &)> &prove);

} // namespace misure
