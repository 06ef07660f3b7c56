#include "support/OperazioneSorvegliata.h"

#include "support/GestiUtente.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Generous bounds: the operations watched take milliseconds and a few megabytes.
constexpr unsigned SecondiMassimi = 20;
constexpr rlim_t MemoriaInPiu = rlim_t(512) * 1024 * 1024;

// The address space the process maps now.
rlim_t memoriaMappata()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return rlim_t(statm.readLine().split(' ').value(0).toULongLong()) * rlim_t(::sysconf(_SC_PAGESIZE));
}

void scriviTuttoNelTubo(int fd, const QByteArray &dati)
{
    qsizetype scritti = 0;
    while (scritti < dati.size()) {
        const ssize_t n = ::write(fd, dati.constData() + scritti, size_t(dati.size() - scritti));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        scritti += n;
    }
}

} // namespace

EsitoSorvegliato eseguiSorvegliato(const std::function<QString()> &operazione)
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return {false, QStringLiteral("pipe: %1").arg(errno)};
    // What the test has written so far is not written twice by the copy.
    std::fflush(nullptr);
    const pid_t figlio = ::fork();
    if (figlio < 0) {
        ::close(tubo[0]);
        ::close(tubo[1]);
        return {false, QStringLiteral("fork: %1").arg(errno)};
    }
    if (figlio == 0) {
        ::close(tubo[0]);
        const rlim_t tetto = memoriaMappata() + MemoriaInPiu;
        const rlimit limite{tetto, tetto};
        ::setrlimit(RLIMIT_AS, &limite);
        std::signal(SIGALRM, SIG_DFL);
        ::alarm(SecondiMassimi);
        int esito = 0;
        QByteArray uscita;
        try {
            // The copy has none of the process's threads, the painting's among them: a paint would
            // wait for them for ever. The user's input is handed over at once, nothing painted.
            const InputInFila senzaDipingere;
            uscita = operazione().toUtf8();
        } catch (const std::exception &eccezione) {
            uscita = QByteArray("exception: ") + eccezione.what();
            esito = 1;
        } catch (...) {
            uscita = "exception";
            esito = 1;
        }
        scriviTuttoNelTubo(tubo[1], uscita);
        ::_exit(esito);
    }
    ::close(tubo[1]);
    QByteArray letto;
    char blocco[4096];
    for (;;) {
        const ssize_t n = ::read(tubo[0], blocco, sizeof blocco);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        letto.append(blocco, n);
    }
    ::close(tubo[0]);
    int stato = 0;
    while (::waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
    }
    EsitoSorvegliato esito{WIFEXITED(stato) && WEXITSTATUS(stato) == 0, QString::fromUtf8(letto)};
    if (WIFSIGNALED(stato))
        esito.testo = WTERMSIG(stato) == SIGALRM
                          ? QStringLiteral("still running after %1 s: stopped by the watchdog").arg(SecondiMassimi)
                          : QStringLiteral("ended by signal %1").arg(WTERMSIG(stato));
    else if (!esito.concluso)
        esito.testo = QStringLiteral("exit %1: %2").arg(WEXITSTATUS(stato)).arg(esito.testo);
    return esito;
}

} // namespace testsupport
