/*
 * Runs a job in a forked child under ptrace, stopping it at each system call's entry and exit, and
 * hands each call to a callback that lets the child go on or kills it. ChiamataDiSistema reads the
 * call's path arguments from the child's memory and its /proc links. The child stops itself after
 * PTRACE_TRACEME, so the options are set before the job makes any call. The result says whether
 * tracing started, whether the job exited with 0 and whether the callback killed it.
 */
#include "FiglioTracciato.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
// (the system's declarations first: the kernel's then add what they lack)
#include <sys/ptrace.h>
#include <linux/ptrace.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

// (the kernel's header names the requests as plain numbers)
long traccia(int richiesta, pid_t figlio, void *indirizzo, void *dati)
{
    return ::ptrace(static_cast<__ptrace_request>(richiesta), figlio, indirizzo, dati);
}

QByteArray collegamento(const QByteArray &percorso)
{
    char letto[4096];
    const ssize_t n = ::readlink(percorso.constData(), letto, sizeof letto);
    // readlink adds no terminator, so its returned length sizes the copy; an error or an empty
    // link gives an empty array.
    return n > 0 ? QByteArray(letto, int(n)) : QByteArray();
}

// Where the path's form of the call keeps its folder and its path: {folder, path}, -1 for none.
struct Argomenti
{
    int cartella = -1, percorso = -1, secondaCartella = -1, secondoPercorso = -1;
};

Argomenti argomentiDi(long numero)
{
    switch (numero) {
#ifdef __NR_open
    case __NR_open:
    case __NR_stat:
    case __NR_lstat:
    case __NR_unlink:
        return {-1, 0};
    case __NR_rename:
    case __NR_link:
        return {-1, 0, -1, 1};
#endif
    case __NR_openat:
    case __NR_openat2:
    case __NR_newfstatat:
    case __NR_statx:
    case __NR_unlinkat:
        // The *at calls take a folder descriptor in argument 0 and the path in 1; renameat and
        // linkat repeat the pair in 2 and 3.
        return {0, 1};
    case __NR_renameat:
    case __NR_renameat2:
    case __NR_linkat:
        return {0, 1, 2, 3};
    default:
        return {};
    }
}

} // namespace

QByteArray ChiamataDiSistema::testo(int indice) const
{
    QByteArray letto;
    quint64 indirizzo = argomenti[size_t(indice)];
    if (indirizzo == 0)
        return letto;
    // Each read stops at the next page boundary, so it never crosses into an unmapped page:
    // address 0x1ff0 reads 16 bytes, then whole pages.
    constexpr quint64 Pagina = 4096;
    // Gives up once about 8192 bytes have been read without a terminator, returning them as they
    // are.
    while (letto.size() < 8192) {
        char parte[Pagina];
        const quint64 lunghezza = Pagina - indirizzo % Pagina;
        iovec locale{parte, lunghezza};
        iovec remoto{reinterpret_cast<void *>(indirizzo), lunghezza};
        const ssize_t n = ::process_vm_readv(figlio, &locale, 1, &remoto, 1, 0);
        if (n <= 0)
            break;
        const QByteArray pezzo(parte, int(n));
        const qsizetype fine = pezzo.indexOf('\0');
        if (fine >= 0)
            return letto + pezzo.left(fine);
        letto += pezzo;
        indirizzo += quint64(n);
    }
    return letto;
}

QByteArray ChiamataDiSistema::descrittore(int indice) const
{
    const int fd = int(argomenti[size_t(indice)]);
    const QByteArray processo = "/proc/" + QByteArray::number(figlio);
    // AT_FDCWD stands for the child's working folder; any other descriptor is resolved through the
    // child's /proc fd link.
    return collegamento(fd == AT_FDCWD ? processo + "/cwd" : processo + "/fd/" + QByteArray::number(fd));
}

QByteArray ChiamataDiSistema::percorso(int cartella, int indice) const
{
    QByteArray nome = testo(indice);
    if (nome.isEmpty())
        return nome;
    // A relative path is joined to its folder descriptor's target, or to the child's working
    // folder when the call has none.
    if (!nome.startsWith('/'))
        return (cartella < 0 ? collegamento("/proc/" + QByteArray::number(figlio) + "/cwd") : descrittore(cartella)) +
               '/' + nome;
    // The copy's own descriptors, as /proc/self/fd/N/... leads through them.
    const QByteArray proprio = "/proc/self/fd/";
    if (!nome.startsWith(proprio))
        return nome;
    // /proc/self/fd/N/rest becomes the target of the child's descriptor N plus rest, since
    // /proc/self read here would be the tracer's own.
    const qsizetype barra = nome.indexOf('/', proprio.size());
    const QByteArray fd = nome.mid(proprio.size(), barra < 0 ? -1 : barra - proprio.size());
    const QByteArray resto = barra < 0 ? QByteArray() : nome.mid(barra);
    return collegamento("/proc/" + QByteArray::number(figlio) + "/fd/" + fd) + resto;
}

QByteArray ChiamataDiSistema::primoPercorso() const
{
    const Argomenti a = argomentiDi(numero);
    return a.percorso < 0 ? QByteArray() : percorso(a.cartella, a.percorso);
}

QByteArray ChiamataDiSistema::secondoPercorso() const
{
    const Argomenti a = argomentiDi(numero);
    return a.secondoPercorso < 0 ? QByteArray() : percorso(a.secondaCartella, a.secondoPercorso);
}

bool ChiamataDiSistema::leggeStatoPerNome() const
{
#ifdef __NR_stat
    if (numero == __NR_stat || numero == __NR_lstat)
        return true;
#endif
    // These two count only with a non-empty path in argument 1; an empty one refers to the
    // descriptor itself.
    return (numero == __NR_newfstatat || numero == __NR_statx) && !testo(1).isEmpty();
}

bool ChiamataDiSistema::rinomina() const
{
#ifdef __NR_rename
    if (numero == __NR_rename)
        return true;
#endif
    return numero == __NR_renameat || numero == __NR_renameat2;
}

bool ChiamataDiSistema::rimuove() const
{
#ifdef __NR_unlink
    if (numero == __NR_unlink)
        return true;
#endif
    return numero == __NR_unlinkat;
}

QByteArray nomeIn(const QByteArray &percorso)
{
    // lastIndexOf gives -1 without a slash, so the whole path comes back.
    return percorso.mid(percorso.lastIndexOf('/') + 1);
}

EsitoTracciato eseguiTracciato(const std::function<void()> &lavoro,
                               const std::function<Seguito(const ChiamataDiSistema &)> &osserva)
{
    EsitoTracciato esito;
    // What the test has written so far is not written twice by the copy.
    std::fflush(nullptr);
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        if (traccia(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit(3);
        ::raise(SIGSTOP);
        int fine = 0;
        try {
            lavoro();
        } catch (...) {
            fine = 1;
        }
        ::_exit(fine);
    }
    if (figlio < 0)
        return esito;
    int stato = 0;
    // Anything but that first stop: the child is killed and reaped, and tracato stays false.
    if (::waitpid(figlio, &stato, 0) != figlio || !WIFSTOPPED(stato)) {
        ::kill(figlio, SIGKILL);
        ::waitpid(figlio, &stato, 0);
        return esito;
    }
    esito.tracciato = true;
    // TRACESYSGOOD marks syscall stops as SIGTRAP|0x80, telling them apart from real SIGTRAPs;
    // EXITKILL kills the child if the tracer goes away.
    traccia(PTRACE_SETOPTIONS, figlio, nullptr, reinterpret_cast<void *>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    ChiamataDiSistema chiamata;
    chiamata.figlio = figlio;
    int segnale = 0;
    for (;;) {
        // Resumes to the next syscall entry or exit, delivering the signal held back from the last
        // stop, if any.
        traccia(PTRACE_SYSCALL, figlio, nullptr, reinterpret_cast<void *>(quintptr(segnale)));
        segnale = 0;
        if (::waitpid(figlio, &stato, 0) != figlio)
            return esito;
        if (WIFEXITED(stato)) {
            // A job that threw exits with 1, so concluso is false.
            esito.concluso = WEXITSTATUS(stato) == 0;
            return esito;
        }
        if (WIFSIGNALED(stato))
            return esito;
        if (!WIFSTOPPED(stato))
            continue;
        if (WSTOPSIG(stato) != (SIGTRAP | 0x80)) {
            // Another signal, for the copy itself.
            segnale = WSTOPSIG(stato);
            continue;
        }
        ptrace_syscall_info info{};
        if (traccia(PTRACE_GET_SYSCALL_INFO, figlio, reinterpret_cast<void *>(sizeof info), &info) <= 0)
            continue;
        // The exit stop keeps the entry's number and arguments, so osserva sees each call twice,
        // first with finita false.
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
            chiamata.numero = long(info.entry.nr);
            for (size_t i = 0; i < chiamata.argomenti.size(); ++i)
                chiamata.argomenti[i] = info.entry.args[i];
            chiamata.finita = false;
            chiamata.esito = 0;
        } else if (info.op == PTRACE_SYSCALL_INFO_EXIT) {
            chiamata.finita = true;
            chiamata.esito = info.exit.rval;
        } else {
            continue;
        }
        // Returning Uccidi at an entry stop kills the child before that call runs.
        if (osserva(chiamata) == Seguito::Uccidi) {
            ::kill(figlio, SIGKILL);
            ::waitpid(figlio, &stato, 0);
            esito.ucciso = true;
            return esito;
        }
    }
}

} // namespace testsupport
