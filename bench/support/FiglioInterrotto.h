#pragma once
// The interruption harnesses' child process: the harness runs itself again with "--figlio" and the
// child's arguments, and kills it (SIGKILL) a chosen time after the child says its work begins.
#include "support/Misure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <random>

namespace misure {

// In the child, right before the work to interrupt: tells the parent to start its clock.
bool segnalaInizio();

// Runs `programma --figlio argomenti...`; with `dopoUs` >= 0 the child is killed that many
// microseconds after it signalled. The exit status, -1 when it was killed (127 when it could not
// start); `durataUs` is how long it ran after signalling; `scritto`, when asked for, what the child
// wrote on its standard output after the signal (read once it ended, so a few bytes at most).
int eseguiFiglio(const char *programma, const QStringList &argomenti, qint64 dopoUs, qint64 *durataUs = nullptr,
                 QByteArray *scritto = nullptr);

// A child's runs: its program and arguments, and what puts back the files a run starts from.
struct Figlio {
    QByteArray programma;
    QStringList argomenti;
    std::function<void()> prepara;
};

// The `prepara` of most runs: `database` replaced by a copy of `partenza`.
std::function<void()> copiaDi(const QString &partenza, const QString &database);

// Prepared, run to its end and timed: how long it ran after signalling, in microseconds; -1 when it
// did not end with 0.
qint64 durataIntera(const Figlio &figlio);

// Prepared and run to its end `volte` times: the median of how long it ran after signalling, in
// microseconds, so that one slow run (a cold cache, the machine busy) does not size the span the
// kills are drawn from; -1 when a run did not end with 0.
qint64 durataMediana(const Figlio &figlio, int volte);

// `prove` runs, each prepared and its child killed at a random moment up to a tenth past `durataUs`
// (so some kills come after the end); `controlla(dopoUs)` after each. How many were killed.
int uccisioniACaso(const Figlio &figlio, qint64 durataUs, int prove, std::mt19937 &caso,
                   const std::function<void(qint64)> &controlla);

// Runs until `prove` kills landed while the child was at work, `prove` x 4 tries at most, each
// prepared and its child killed at a random moment up to `durataUs`. A try whose child had ended
// missed, and the next moments are drawn from a span a tenth shorter. After each kill that landed,
// `controlla(dopoUs, scritto)` with what the child wrote after its start signal.
struct Colpi {
    int uccisi = 0;
    int mancati = 0;
    qint64 durataUs = 0; // the span the last moments were drawn from
};
Colpi uccisioniDuranteIlLavoro(const Figlio &figlio, qint64 durataUs, int prove, std::mt19937 &caso,
                               const std::function<void(qint64, const QByteArray &)> &controlla);

// What a harness's runs work with: the input file (left as it was), how many runs, the harness's
// own program to run as the child, the input's copy the runs start from and the file they work on.
struct ProveInterruzione {
    StatoFile ingresso;
    int prove = 20;
    QByteArray programma;
    QString originale;
    QString database;
};

// A harness's main, "<nome> <large.mdb> [runs]": as the child ("--figlio" and `argomentiFiglio`
// arguments) runs `figlio` on them; otherwise, on settings of its own, copies the input into a
// folder beside it and runs `prove`. The process's exit status.
int eseguiInterruzioni(int argc, char **argv, const char *nome, int argomentiFiglio,
                       const std::function<int(const QStringList &)> &figlio,
                       const std::function<int(const ProveInterruzione &)> &prove);

} // namespace misure
