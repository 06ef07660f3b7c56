#pragma once
// What the schedule's benchmarks share once the QApplication is made: the file named first opened
// through the program's own opening (read-only), the number of runs named second (default 7), and
// the working year set to the last year of documents in the file.
#include <QtGlobal>

namespace misure {

// False, after saying why (the usage, or why the file does not open), when there is nothing to run.
bool apriSullUltimoAnno(int argc, char **argv, const char *nome, int &prove, qint64 &anno);

} // namespace misure
