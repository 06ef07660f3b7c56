#pragma once
// Runs an operation in a copy of the test process (fork) under a watchdog: the system ends the
// copy when the operation takes far longer than it ever should, or maps far more memory than it
// ever should. An operation that would wait for ever (a FIFO opened for reading) or read without
// end (a device) makes the test fail at once instead of stopping it or eating the machine.
#include <QString>
#include <functional>

namespace testsupport {

struct EsitoSorvegliato {
    bool concluso = false; // the operation returned; false when it threw or the system ended it
    QString testo;         // what it returned, or how the copy ended
};

// `operazione` runs in the copy, which never comes back into the test, and returns the text the
// test then judges. It must not use the program's database connection: a copy must not share it.
// Keys and clicks it gives come in one go (InputInFila): the copy runs no event loop, which would
// paint.
EsitoSorvegliato eseguiSorvegliato(const std::function<QString()> &operazione);

} // namespace testsupport
