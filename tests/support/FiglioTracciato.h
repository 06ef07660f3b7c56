#pragma once
// A copy of the test process (fork) that runs an operation of the program while the test watches
// every system call it makes, as a debugger does: the test's function sees each call as it starts
// and as it ends, with the copy waiting meanwhile, so that it may change the files at that very
// step (another user at work on a shared folder) or kill the copy right there, as kill -9 or a
// switched-off computer would. A stop, or a change, put at one exact step of the operation.
#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <sys/types.h>

namespace testsupport {

struct ChiamataDiSistema
{
    pid_t figlio = -1;
    long numero = -1; // __NR_...
    std::array<quint64, 6> argomenti{};
    bool finita = false; // seen as it ends, else as it starts
    qint64 esito = 0;    // once it ended: what it returned (-errno when it failed)

    // The text at argument `indice` (a path), read from the copy's memory.
    QByteArray testo(int indice) const;
    // Where the copy's descriptor at argument `indice` leads (AT_FDCWD: its working folder).
    QByteArray descrittore(int indice) const;
    // The path at argument `indice`, made whole against the folder descriptor at argument
    // `cartella` (-1 for the calls that take none) and with the copy's /proc/self/fd/N resolved:
    // the file the call names, as the test sees it.
    QByteArray percorso(int cartella, int indice) const;
    // The path the call names first and the one it names second: for open, stat, unlink and
    // rename (the source, then the target), whichever form of the call.
    QByteArray primoPercorso() const;
    QByteArray secondoPercorso() const;
    // stat(), lstat(), fstatat(), statx() of a path.
    bool leggeStatoPerNome() const;
    // rename(), renameat(), renameat2().
    bool rinomina() const;
    // unlink(), unlinkat().
    bool rimuove() const;
};

enum class Seguito { Continua, Uccidi };

struct EsitoTracciato
{
    bool tracciato = false; // the copy could be watched (the system may forbid it): else it did nothing
    bool ucciso = false;    // by the test's function
    bool concluso = false; // `lavoro` returned, without throwing
};

// Runs `lavoro` in the copy, which never comes back into the test, showing `osserva` each of its
// calls; returns once the copy ended or was killed. Close the program's connection first: a copy
// must not share it.
EsitoTracciato eseguiTracciato(const std::function<void()> &lavoro,
                               const std::function<Seguito(const ChiamataDiSistema &)> &osserva);

// The last part of a path.
QByteArray nomeIn(const QByteArray &percorso);

} // namespace testsupport
