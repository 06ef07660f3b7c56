#pragma once
// A copy of the test process (fork) that runs an operation of the program and stops at a chosen
// moment of it, alive, until the test kills it as kill -9 would: what a user's program killed in
// the middle of its work leaves behind.
#include <functional>
#include <sys/types.h>

namespace testsupport {

class FiglioSospeso
{
public:
    // Starts the child on `lavoro`; the child ends when `lavoro` returns or throws, never coming
    // back into the test. Close the program's connection first: a child must not share it.
    explicit FiglioSospeso(const std::function<void()> &lavoro);
    // Kills the child if it still runs.
    ~FiglioSospeso();
    FiglioSospeso(const FiglioSospeso &) = delete;
    FiglioSospeso &operator=(const FiglioSospeso &) = delete;

    // In the child, at the moment to interrupt: tells the test, then waits to be killed.
    static void fermaQui();

    // In the test: true once the child has stopped at fermaQui(), false when it ended first.
    bool fermo();
    pid_t pid() const { return m_pid; }
    // SIGKILL, and the child reaped.
    void uccidi();

private:
    pid_t m_pid = -1;
    int m_lettura = -1;
};

} // namespace testsupport
