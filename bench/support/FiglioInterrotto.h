#pragma once
// The interruption harnesses' child process: the harness runs itself again with "--figlio" and the
// child's arguments, and kills it (SIGKILL) a chosen time after the child says its work begins.
#include "support/Misure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <random>

namespace misure {

// The child times its own work on the system's monotonic clock, which the parent shares: the kills
// are placed after the moment the child began, and a run's length, and the moment it committed, are
// the ones the child measured, whenever the parent is scheduled to read them. A parent that timed
// from when it read the start signal, late on a busy machine, found a child already done, a run of
// no length, and every kill landing at its start.

// In the child, right before the work to interrupt: tells the parent the moment it begins.
bool segnalaInizio();

// In the child, once its work has committed: tells the parent the moment, then stays on as long as
// the work took since segnalaInizio, as the program does after a save (its message on the screen),
// so that the kills drawn over the whole run land on both sides of the commit.
bool segnalaCommit();

// In the child, once its work has ended (eseguiInterruzioni calls it as the child's function
// returns): tells the parent the moment, so that it knows how long the run took.
void segnalaFine();

// A run of the child, its moments in microseconds from the moment it began its work.
struct Corsa {
    int esito = 127;    // the exit status, -1 when it was killed (127 when it could not start)
    qint64 durataUs = 0; // how long its work ran, as the child timed it (as the parent saw it when the child did not say)
    std::optional<qint64> commitUs; // when it said it committed
    qint64 colpoUs = -1;  // when the kill went, -1 without one
    qint64 ritardoUs = 0; // how much later than asked it went
};

// Runs `programma --figlio argomenti...`; with `dopoUs` >= 0 the child is killed that many
// microseconds after the moment it began its work.
Corsa eseguiFiglio(const char *programma, const QStringList &argomenti, qint64 dopoUs = -1);

// A child's runs: its program and arguments, and what puts back the files a run starts from.
struct Figlio {
    QByteArray programma;
    QStringList argomenti;
    std::function<void()> prepara;
};

// The `prepara` of most runs: `database` replaced by a copy of `partenza`.
std::function<void()> copiaDi(const QString &partenza, const QString &database);

// Prepared and run to its end `volte` times: the median of the lengths the child measured, in
// microseconds, so that one slow run (a cold cache, the machine busy) does not size the span the
// kills are drawn from; -1 when a run did not end with 0.
qint64 durataMediana(const Figlio &figlio, int volte = 3);

// Runs until `prove` kills landed while the child was at work (and, for a child that says
// segnalaCommit, some on each side of the commit), `prove` x 4 tries at most, each prepared and its
// child killed at a random moment of a span that starts at `durataUs` and follows the child's pace as
// the runs show it: a run that ended before its kill gives its length (a tenth less when the kill
// came late), one killed after its commit twice the moment it committed (it stays on as long again),
// one killed before its commit at least twice the moment it was killed. On a busy machine a child's
// runs take from one to several times what they took when timed, and a fixed span put every kill
// before the commit, or after the work. After each kill that landed, `controlla(colpoUs, corsa)`.
struct Colpi {
    int uccisi = 0;
    int mancati = 0;
    int primaDelCommit = 0;
    int dopoIlCommit = 0;
    qint64 durataUs = 0; // the span the last moment was drawn from
    qint64 ritardoMassimoUs = 0; // the latest a kill went, past its moment
};
Colpi uccisioniDuranteIlLavoro(const Figlio &figlio, qint64 durataUs, int prove, bool conCommit, std::mt19937 &caso,
                               const std::function<void(qint64, const Corsa &)> &controlla);

// The kills of uccisioniDuranteIlLavoro on a child that says segnalaCommit, by the side of the
// commit they landed on; `controlla(colpoUs, dopoIlCommit)` after each.
struct ColpiAlCommit : Colpi {
    // "20 kills while at work (9 before the commit, 11 after it; 2 missed) over 3.1 ms, late by 0.1 ms
    // at most"
    QString resoconto() const;
    // Every run asked for landed inside the work, and some on each side of the commit: a harness
    // whose kills all fall before the commit, or after it, or after the work, tests nothing. Says
    // what is missing (naming `operazione`) when not.
    bool abbastanza(int prove, const QString &operazione) const;
};
ColpiAlCommit uccisioniAttornoAlCommit(const Figlio &figlio, qint64 durataUs, int prove, std::mt19937 &caso,
                                      const std::function<void(qint64, bool)> &controlla);

// What a harness's runs work with: the input file (left as it was), how many runs, the harness's
// own program to run as the child, the input's copy the runs start from and the file they work on.
struct ProveInterruzione {
    StatoFile ingresso;
    int prove = 20;
    // The parts of a harness asked for (its operations, by name); empty for all of them.
    QStringList parti;
    QByteArray programma;
    QString originale;
    QString database;
};

// A harness's main, "<nome> <large.mdb> [runs [parts...]]": as the child ("--figlio" and `argomentiFiglio`
// arguments) runs `figlio` on them; otherwise, on settings of its own, copies the input into a
// folder beside it and runs `prove`. The process's exit status.
int eseguiInterruzioni(int argc, char **argv, const char *nome, int argomentiFiglio,
                       const std::function<int(const QStringList &)> &figlio,
                       const std::function<int(const ProveInterruzione &)> &prove);

} // namespace misure
