#pragma once
// What the search benchmarks share: pick lists confirmed as soon as they show, and times taken
// as the processor time of the program's one thread, so that other work on a shared machine
// does not count.
#include <functional>

class QWidget;
#include <vector>

namespace misure {

// Once the QApplication is made: opens the database named first on the command line with the
// program's key and confirms every pick list as it shows; the number of runs named second
// (default 7). Without the file it prints `uso` and returns 0.
int preparaRicerche(int argc, char **argv, const char *uso);

// The window the searches are made from, shown, as the program's search windows are: their pick
// lists stay with them from one search to the next.
QWidget *finestraChiamante();

// The measures take turns `prove` times and the best time of each is returned, in their order,
// so that load on the machine weighs on them alike. Warming the caches is the caller's.
std::vector<double> miglioriATurno(int prove, const std::vector<std::function<void()>> &misure);

} // namespace misure
