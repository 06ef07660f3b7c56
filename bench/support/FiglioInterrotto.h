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

// In the child, right before the step that commits its work (the rename that puts a file in
// place, taken by the program's own code): tells the parent the moment, so that a kill before it is
// known to have landed before the commit, and one between the two signals on either side.
bool segnalaPrimaDelCommit();

// In the child, once its work has committed (its transaction, the rename that put its file in
// place): tells the parent the moment.
bool segnalaCommit();

// In the child, after its work: it goes on working on the database it committed to, through the
// program's connection, reading all of it again and again (as the program reads it once a save is
// done, its lists and the message's window painted), for as long as the work took up to its
// commit, so that the kills drawn over the whole run land on both sides of the commit and those
// after it hit a process at work on the file, not one asleep.
void continuaDopoIlCommit();

// In the child, once its work has ended (eseguiInterruzioni calls it as the child's function
// returns): tells the parent the moment, so that it knows how long the run took.
void segnalaFine();

// A run of the child, its moments in microseconds from the moment it began its work.
struct Corsa {
    int esito = 127;    // the exit status, -1 when a signal ended it (127 when it could not start)
    int segnale = 0;    // the signal that ended it: SIGKILL is the parent's kill, any other a crash
    qint64 durataUs = 0; // how long its work ran, as the child timed it (as the parent saw it when the child did not say)
    std::optional<qint64> primaDelCommitUs; // when it said it was about to commit
    std::optional<qint64> commitUs; // when it said it committed
    qint64 colpoUs = -1;  // when the kill went, -1 without one
    qint64 ritardoUs = 0; // how much later than asked it went
};

// Where a kill landed in a run that says its commit: surely before the commit, between the two
// signals (on either side of the commit), or surely after it.
enum class Lato { Prima, AlCommit, Dopo };
Lato latoDi(const Corsa &corsa);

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
// came late), one killed after its commit twice the moment it committed (it works on as long again),
// one killed before its commit at least twice the moment it was killed. On a busy machine a child's
// runs take from one to several times what they took when timed, and a fixed span put every kill
// before the commit, or after the work. After each kill that landed, `controlla(colpoUs, corsa)`.
// A child that ends with an error, or that a signal other than the parent's SIGKILL ends, is a
// failure of the run (errori), never a kill nor a run that ended first.
struct Colpi {
    int uccisi = 0;
    int mancati = 0;
    int primaDelCommit = 0;
    int alCommit = 0; // between its two signals
    int dopoIlCommit = 0;
    int errori = 0;
    qint64 durataUs = 0; // the span the last moment was drawn from
    qint64 ritardoMassimoUs = 0; // the latest a kill went, past its moment
    // Every run asked for landed inside the work, some on each side of the commit where the child
    // says one, and no child failed: a harness whose kills all fall before the commit, or after
    // it, or after the work, tests nothing. Says what is missing (naming `operazione`) when not.
    bool abbastanza(int prove, bool conCommit, const QString &operazione) const;
};
Colpi uccisioniDuranteIlLavoro(const Figlio &figlio, qint64 durataUs, int prove, bool conCommit, std::mt19937 &caso,
                               const std::function<void(qint64, const Corsa &)> &controlla);

// The kills of uccisioniDuranteIlLavoro on a child that says segnalaCommit, by the side of the
// commit they landed on; `controlla(colpoUs, dopoIlCommit)` after each.
struct ColpiAlCommit : Colpi {
    // "20 kills while at work (9 before the commit, 11 after it; 2 missed) over 3.1 ms, late by 0.1 ms
    // at most"
    QString resoconto() const;
    bool abbastanza(int prove, const QString &operazione) const { return Colpi::abbastanza(prove, true, operazione); }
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
