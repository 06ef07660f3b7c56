/*
 * Refuses chosen system calls in the calling process by installing a seccomp BPF filter. installa
 * builds each filter from four parts. The head sends calls from other architectures and other
 * system calls to ALLOW. The caller's test instructions follow. The tail holds an ERRNO return and
 * then ALLOW. Each call to installa stacks one more filter, and the kernel applies all of them to
 * every later call.
 */
#include "ChiamataNegata.h"

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

namespace testsupport {

namespace {

#if defined(__x86_64__)
constexpr std::uint32_t Architettura = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t Architettura = AUDIT_ARCH_AARCH64;
#endif

// Offset of argument `indice` within seccomp_data: args starts at 16 (nr and arch take 4 bytes
// each, the instruction pointer 8), so indice 2 gives 16 + 2 * 8 = 32. The 32-bit load reads the
// first word of that 64-bit argument.
constexpr std::uint32_t argomento(int indice)
{
    return std::uint32_t(offsetof(seccomp_data, args) + std::size_t(indice) * sizeof(std::uint64_t));
}

// The filter: other architectures and other calls go through; `prova`, the instructions that
// look at the call's arguments, end on the refusal when they are met and jump past it otherwise
// (to the instruction after it).
template <std::size_t N>
bool installa(long numero, int errore, const sock_filter (&prova)[N])
{
    // The head's jumps count from the instruction after them. The arch test at index 1 skips N+3
    // and the number test at index 3 skips N+1, and both land on ALLOW at index Testa+N+1.
    constexpr std::size_t Testa = 4, Coda = 2;
    sock_filter istruzioni[Testa + N + Coda] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, Architettura, 0, std::uint8_t(N + 3)),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, std::uint32_t(numero), 0, std::uint8_t(N + 1)),
    };
    for (std::size_t i = 0; i < N; ++i)
        istruzioni[Testa + i] = prova[i];
    // The error number is masked to SECCOMP_RET_DATA, the low 16 bits, which the kernel hands back
    // as errno.
    istruzioni[Testa + N] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (std::uint32_t(errore) & SECCOMP_RET_DATA));
    istruzioni[Testa + N + 1] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
    const sock_fprog filtro{static_cast<unsigned short>(Testa + N + Coda), istruzioni};
    // The kernel accepts a filter from a process without CAP_SYS_ADMIN only after no_new_privs is
    // set. Once both calls succeed, neither can be undone.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filtro) == 0;
}

} // namespace

bool negaChiamata(long numero, int errore)
{
    // A jump of 0 just falls through to the refusal, so every call of `numero` from this
    // architecture is refused.
    const sock_filter sempre[] = {BPF_JUMP(BPF_JMP | BPF_JA, 0, 0, 0)};
    return installa(numero, errore, sempre);
}

bool negaChiamataConArgomentoTra(long numero, int errore, int indice, std::uint32_t da, std::uint32_t a)
{
    // If the argument is below `da`, the jump goes 2 ahead to ALLOW. If it is above `a`, the jump
    // goes 1 ahead to ALLOW. Otherwise control falls onto the refusal, so `da` and `a` both count
    // as inside the range.
    const sock_filter tra[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argomento(indice)),
        BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, da, 0, 2),
        BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, a, 1, 0),
    };
    return installa(numero, errore, tra);
}

bool negaChiamataConBit(long numero, int errore, int indice, std::uint32_t bit)
{
    // When any bit of `bit` is set, control falls onto the refusal; otherwise it jumps 1 ahead to
    // ALLOW.
    const sock_filter conBit[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argomento(indice)),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, bit, 0, 1),
    };
    return installa(numero, errore, conBit);
}

bool senzaSecondiNomi()
{
    // O_TMPFILE's own bit (O_TMPFILE also holds O_DIRECTORY's, which opening any folder has).
    constexpr std::uint32_t SenzaNome = O_TMPFILE & ~O_DIRECTORY;
    // The && chain stops at the first filter that fails, so later filters are not installed.
    // openat's flags are argument 2, while open's flags are argument 1.
    bool bene = negaChiamata(__NR_linkat, EPERM) && negaChiamataConBit(__NR_openat, EOPNOTSUPP, 2, SenzaNome);
#ifdef __NR_link
    bene = bene && negaChiamata(__NR_link, EPERM) && negaChiamataConBit(__NR_open, EOPNOTSUPP, 1, SenzaNome);
#endif
    return bene;
}

} // namespace testsupport
