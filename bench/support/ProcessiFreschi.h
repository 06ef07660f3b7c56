#pragma once
// What the user waits for the first time in a process, measured: each sample runs in a process of
// its own (the benchmark started again with "--fresco <measure>"), so that every sample pays the
// costs the program pays only once: the file's pages read and decrypted into an empty page cache,
// the memory faulted in, Qt's first layout and paint of a kind of window. The measures take turns,
// sample after sample, so that load on the machine weighs on them alike. A time counts by its first
// quartile over the samples: a fresh process runs at one of two paces, the slower a quarter to a
// third slower whatever it runs (the file's pages, the memory the system hands out), and the median
// of each measure fell on either, which moved a ratio of two of them by a fifth from one quiet run
// to the next. Memory, which does not move so, counts by its median.
#include "support/Misure.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace misure {

// In a sample's process: the measure named after "--fresco"; empty in the benchmark's own process.
QString misuraFresca(int argc, char **argv);

// In a sample's process: a figure given back to the benchmark (on standard output).
void riporta(const char *nome, double valore);

// By figure reported, the values of the samples in their order.
using Figure = std::map<QString, std::vector<double>>;

// In the benchmark's own process: `campioni` samples of each measure, each in a fresh process of
// this program run with `argomenti` and "--fresco <measure>", taking turns. By measure, the
// figures its samples reported; nothing when a sample failed (what it wrote is printed).
std::optional<std::map<QString, Figure>> campioniFreschi(const QStringList &argomenti, const QStringList &misure,
                                                         int campioni);

// The main of a benchmark with fresh samples, "<nome> <database.mdb> [runs]" (default
// CampioniFreschi), on an X server and settings of its own, the QApplication made: in a sample's
// process `campione(measure)`, else `principale(arguments)`. Their result is the process's exit
// status. 21 fresh processes: the first quartile of 11 is the third best sample, and the
// price-list window's first opening moved from 1.10 to 1.81 times its anchor between quiet runs;
// of 21, from 1.15 to 1.56 over three rounds of the whole set. What still moves it is the pace of
// a whole run (every sample of it slower alike), which more samples do not take away.
constexpr int CampioniFreschi = 21;
int eseguiConCampioniFreschi(int argc, char **argv, const char *nome, const std::function<int(const QString &)> &campione,
                             const std::function<int(const Argomenti &)> &principale);

// How much the process's peak resident memory (VmHWM) rises over a span of work, as the system sees
// it: the peak is set back to what the process holds when the span begins (clear_refs), and
// nothing is handed back to the system before it is read.
class CrescitaPicco
{
public:
    CrescitaPicco();
    // The peak since the start less what the process held then, in MiB.
    double MiB() const;

private:
    double m_inizio;
};

} // namespace misure
