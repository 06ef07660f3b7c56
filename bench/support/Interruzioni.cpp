/*
 * Runs the harness again as its child, with "--figlio", and kills it: the child's standard output
 * is a pipe, and the parent's clock and SIGKILL wait for the byte segnalaInizio writes to it.
 */
#include "support/Interruzioni.h"

#include <QElapsedTimer>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace misure {

int eseguiFiglio(const char *programma, const QList<QByteArray> &argomenti, qint64 dopoUs, qint64 *durataUs)
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return 127;
    std::vector<char *> argv{const_cast<char *>(programma), const_cast<char *>("--figlio")};
    for (const QByteArray &a : argomenti)
        argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(tubo[1], STDOUT_FILENO);
        ::close(tubo[0]);
        ::close(tubo[1]);
        ::execv(programma, argv.data());
        ::_exit(127);
    }
    ::close(tubo[1]);
    char via = 0;
    // Blocks until that byte arrives; a child that exits or cannot exec closes the pipe first, the
    // read gets 0 and no kill goes.
    const bool partito = ::read(tubo[0], &via, 1) == 1;
    ::close(tubo[0]);
    QElapsedTimer tempo;
    tempo.start();
    if (partito && dopoUs >= 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(dopoUs));
        ::kill(pid, SIGKILL);
    }
    int stato = 0;
    ::waitpid(pid, &stato, 0);
    if (durataUs)
        *durataUs = tempo.nsecsElapsed() / 1000;
    // A killed child gives -1, whatever the signal; 127 comes from a failed pipe or exec.
    if (WIFSIGNALED(stato))
        return -1;
    return WEXITSTATUS(stato);
}

bool segnalaInizio()
{
    const char via = '!';
    return ::write(STDOUT_FILENO, &via, 1) == 1;
}

} // namespace misure
