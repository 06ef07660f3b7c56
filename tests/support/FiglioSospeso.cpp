/*
 * Forks a child that runs a job and writes one byte into a pipe when it reaches fermaQui. The
 * parent reads that pipe to tell a stop from an early end, then kills and reaps the child.
 */
#include "support/FiglioSospeso.h"

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {
// Set only in the child; in the test process it stays -1, and fermaQui exits with status 2.
int scritturaDelFiglio = -1;
}

FiglioSospeso::FiglioSospeso(const std::function<void()> &lavoro)
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return;
    // What the test has written so far is not written twice by the child.
    std::fflush(nullptr);
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(tubo[0]);
        scritturaDelFiglio = tubo[1];
        int esito = 0;
        try {
            lavoro();
        } catch (...) {
            esito = 1;
        }
        ::_exit(esito);
    }
    ::close(tubo[1]);
    m_lettura = tubo[0];
}

FiglioSospeso::~FiglioSospeso()
{
    uccidi();
    if (m_lettura >= 0)
        ::close(m_lettura);
}

void FiglioSospeso::fermaQui()
{
    const char fermo = '!';
    if (scritturaDelFiglio < 0 || ::write(scritturaDelFiglio, &fermo, 1) != 1)
        ::_exit(2);
    for (;;)
        ::pause();
}

bool FiglioSospeso::fermo()
{
    char letto = 0;
    // The parent closed its write end, so once the child ends without writing, read returns 0 and
    // this is false.
    return m_lettura >= 0 && ::read(m_lettura, &letto, 1) == 1;
}

void FiglioSospeso::uccidi()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGKILL);
    int stato = 0;
    ::waitpid(m_pid, &stato, 0);
    m_pid = -1;
}

} // namespace testsupport
