/*
 * Runs the benchmark's own executable again as a child, kills it at a chosen moment of its work,
 * and learns from the child how far that work had got. The child writes marks as fixed-size
 * records to its stdout, which is the write end of a pipe. eseguiFiglio waits for the start
 * record, sleeps until start plus the delay, sends SIGKILL, then reaps the child and reads what it
 * wrote since. durataMediana times runs left alone. uccisioniDuranteIlLavoro draws random delays
 * and reshapes the span from each run's report, until enough kills land on the needed sides of the
 * commit.
 */
#include "support/FiglioInterrotto.h"

#include "core/data/ContestoProgramma.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace misure {

namespace {

// A moment on the system's monotonic clock, in nanoseconds: the same clock in every process.
qint64 adesso()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    // Nanoseconds since an arbitrary point: the child's moments can be compared with the parent's
    // only because both read this clock.
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// What the child writes: a mark and a moment, in one write (atomic on a pipe).
constexpr char Inizio = '!', PrimaDelCommit = '<', Commit = '=', Fine = '.';
// Nine bytes: one mark then a qint64 in native byte order, which both ends share on one machine.
constexpr qsizetype LunghezzaMomento = 1 + qsizetype(sizeof(qint64));

bool scriviMomento(char segno, qint64 momento)
{
    char record[LunghezzaMomento];
    record[0] = segno;
    std::memcpy(record + 1, &momento, sizeof momento);
    // A short write counts as a failure.
    return ::write(STDOUT_FILENO, record, sizeof record) == LunghezzaMomento;
}

qint64 momentoIn(const char *record)
{
    qint64 momento = 0;
    std::memcpy(&momento, record + 1, sizeof momento);
    return momento;
}

// In the child: when its work began, 0 before segnalaInizio; when it committed, 0 before.
qint64 inizioDelLavoro = 0;
// Set by segnalaCommit; continuaDopoIlCommit needs both moments.
qint64 commitDelLavoro = 0;

// Reads exactly `n` bytes unless the writer ends first.
bool leggiTutto(int fd, char *dove, qsizetype n)
{
    // EINTR is retried; end of file or any other error returns false with the buffer partly
    // filled.
    while (n > 0) {
        const ssize_t letti = ::read(fd, dove, size_t(n));
        if (letti < 0 && errno == EINTR)
            continue;
        if (letti <= 0)
            return false;
        dove += letti;
        n -= letti;
    }
    return true;
}

} // namespace

bool segnalaInizio()
{
    inizioDelLavoro = adesso();
    return scriviMomento(Inizio, inizioDelLavoro);
}

bool segnalaPrimaDelCommit()
{
    return scriviMomento(PrimaDelCommit, adesso());
}

bool segnalaCommit()
{
    commitDelLavoro = adesso();
    return scriviMomento(Commit, commitDelLavoro);
}

void continuaDopoIlCommit()
{
    if (inizioDelLavoro == 0 || commitDelLavoro == 0)
        return;
    // Work goes on after the commit for as long as it took to reach it: start at 100 ms and commit
    // at 250 ms keep it reading until 400 ms, so a kill can land after the commit as well as
    // before.
    const qint64 fine = commitDelLavoro + (commitDelLavoro - inizioDelLavoro);
    db::Connection &connessione = contesto().connessione();
    do {
        // Every page of the file read, as a read transaction of the program reads it.
        auto controllo = connessione.prepara(QStringLiteral("PRAGMA quick_check"));
        while (controllo.next()) {
        }
    } while (adesso() < fine);
}

void segnalaFine()
{
    // No end record without a start record.
    if (inizioDelLavoro != 0)
        scriviMomento(Fine, adesso());
}

Corsa eseguiFiglio(const char *programma, const QStringList &argomenti, qint64 dopoUs)
{
    Corsa corsa;
    // The arguments are made before the fork: the child only calls what is safe there.
    std::vector<QByteArray> testi{QByteArray(programma), QByteArrayLiteral("--figlio")};
    for (const QString &argomento : argomenti)
        testi.push_back(argomento.toLocal8Bit());
    // The pointers refer into testi, which the child's copy of memory keeps alive until execv.
    std::vector<char *> argv;
    for (QByteArray &testo : testi)
        argv.push_back(testo.data());
    argv.push_back(nullptr);

    int tubo[2];
    // If the pipe cannot be made, the Corsa comes back as default-constructed.
    if (::pipe(tubo) != 0)
        return corsa;
    const pid_t pid = ::fork();
    // In the child, stdout becomes the pipe's write end; exit status 127 means execv failed.
    if (pid == 0) {
        ::dup2(tubo[1], STDOUT_FILENO);
        ::close(tubo[0]);
        ::close(tubo[1]);
        ::execv(programma, argv.data());
        ::_exit(127);
    }
    ::close(tubo[1]);
    char avvio[LunghezzaMomento];
    // A child that ends or writes anything else before its start record is never killed, and its
    // duration stays 0.
    const bool partito = leggiTutto(tubo[0], avvio, LunghezzaMomento) && avvio[0] == Inizio;
    const qint64 inizio = partito ? momentoIn(avvio) : 0;
    // A negative delay means the run is left to finish.
    if (partito && dopoUs >= 0) {
        // The moment counts from the child's start, however late this process read it.
        const qint64 colpo = inizio + dopoUs * 1000;
        // An absolute deadline: start 5,000,000,000 ns plus 1500 us gives 5 seconds and 1,500,000
        // nanoseconds.
        const timespec quando{time_t(colpo / 1000000000), long(colpo % 1000000000)};
        // clock_nanosleep returns the error number instead of setting errno, so EINTR is compared
        // with its result.
        while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &quando, nullptr) == EINTR) {
        }
        const qint64 andato = adesso();
        ::kill(pid, SIGKILL);
        corsa.colpoUs = (andato - inizio) / 1000;
        // Lateness past the deadline, clamped to 0.
        corsa.ritardoUs = std::max<qint64>(0, (andato - colpo) / 1000);
    }
    int stato = 0;
    ::waitpid(pid, &stato, 0);
    // The reaping moment stands as the end unless the child wrote its own end record.
    qint64 fine = adesso();
    // The pipe stays open until the child ends, so that what it writes after the signal does not
    // end it (SIGPIPE). What it wrote since: its commit's moment, its end's, each in one record.
    QByteArray dopo;
    char blocco[64];
    for (ssize_t letti; partito && (letti = ::read(tubo[0], blocco, sizeof blocco)) > 0;)
        dopo.append(blocco, letti);
    ::close(tubo[0]);
    // Only whole records are read; a trailing fragment is ignored.
    for (qsizetype i = 0; i + LunghezzaMomento <= dopo.size(); i += LunghezzaMomento) {
        if (dopo.at(i) == PrimaDelCommit)
            corsa.primaDelCommitUs = (momentoIn(dopo.constData() + i) - inizio) / 1000;
        else if (dopo.at(i) == Commit)
            corsa.commitUs = (momentoIn(dopo.constData() + i) - inizio) / 1000;
        else if (dopo.at(i) == Fine)
            fine = momentoIn(dopo.constData() + i);
    }
    corsa.durataUs = partito ? (fine - inizio) / 1000 : 0;
    // esito is -1 for a child ended by a signal, otherwise its exit code.
    corsa.esito = WIFSIGNALED(stato) ? -1 : WEXITSTATUS(stato);
    corsa.segnale = WIFSIGNALED(stato) ? WTERMSIG(stato) : 0;
    return corsa;
}

Lato latoDi(const Corsa &corsa)
{
    // A commit record means after; only a before-commit record means at the commit; neither means
    // before.
    if (corsa.commitUs)
        return Lato::Dopo;
    return corsa.primaDelCommitUs ? Lato::AlCommit : Lato::Prima;
}

std::function<void()> copiaDi(const QString &partenza, const QString &database)
{
    return [partenza, database] {
        // The old file is removed first because QFile::copy does not overwrite an existing one.
        QFile::remove(database);
        QFile::copy(partenza, database);
    };
}

// The median of at least one run: durations 90, 120 and 100 give 100; with an even count the upper
// middle one is taken. Any nonzero exit gives -1.
qint64 durataMediana(const Figlio &figlio, int volte)
{
    std::vector<qint64> durate;
    for (int volta = 0; volta < std::max(1, volte); ++volta) {
        figlio.prepara();
        const Corsa corsa = eseguiFiglio(figlio.programma.constData(), figlio.argomenti);
        if (corsa.esito != 0)
            return -1;
        durate.push_back(corsa.durataUs);
    }
    std::nth_element(durate.begin(), durate.begin() + durate.size() / 2, durate.end());
    return durate[durate.size() / 2];
}

Colpi uccisioniDuranteIlLavoro(const Figlio &figlio, qint64 durataUs, int prove, bool conCommit, std::mt19937 &caso,
                               const std::function<void(qint64, const Corsa &)> &controlla)
{
    Colpi colpi;
    // At least 1, so the uniform distribution has a valid range.
    colpi.durataUs = std::max<qint64>(1, durataUs);
    const auto bastano = [&] {
        // Enough means the asked-for kills and, when the commit matters, at least one kill on each
        // side of it.
        return colpi.uccisi >= prove && (!conCommit || (colpi.primaDelCommit > 0 && colpi.dopoIlCommit > 0));
    };
    // At most four attempts per asked-for kill.
    for (int tentativo = 0; !bastano() && tentativo < prove * 4; ++tentativo) {
        figlio.prepara();
        const qint64 dopoUs = std::uniform_int_distribution<qint64>(0, colpi.durataUs)(caso);
        const Corsa corsa = eseguiFiglio(figlio.programma.constData(), figlio.argomenti, dopoUs);
        colpi.ritardoMassimoUs = std::max(colpi.ritardoMassimoUs, corsa.ritardoUs);
        if (corsa.esito > 0 || (corsa.esito < 0 && corsa.segnale != SIGKILL)) {
            // The child failed, or crashed: never counted as a kill, nor as a run that ended first.
            ++colpi.errori;
            if (corsa.esito > 0)
                std::printf("a child ended with the error %d (its kill was due after %lld us)\n", corsa.esito,
                            static_cast<long long>(dopoUs));
            else
                std::printf("a child ended by the signal %d, not the kill (due after %lld us)\n", corsa.segnale,
                            static_cast<long long>(dopoUs));
            continue;
        }
        if (corsa.esito == 0) {
            // Ended first: a shorter span, its length at most.
            ++colpi.mancati;
            // A run that ended first shrinks the span to 90% or to that run's duration, whichever
            // is smaller: span 1000 with a run of 800 gives 800; with a run of 950, 900.
            colpi.durataUs = std::max<qint64>(1, std::min(colpi.durataUs * 9 / 10, corsa.durataUs));
            continue;
        }
        ++colpi.uccisi;
        switch (latoDi(corsa)) {
        case Lato::Dopo:
            ++colpi.dopoIlCommit;
            // A kill after the commit sets the span to twice the commit moment, so later draws
            // fall about half before and half after it: a commit at 300 us gives 600.
            colpi.durataUs = std::max<qint64>(1, 2 * *corsa.commitUs);
            break;
        case Lato::AlCommit:
            ++colpi.alCommit;
            break;
        case Lato::Prima:
            if (conCommit) {
                ++colpi.primaDelCommit;
                // A kill before the commit widens the span to at least twice that kill's moment,
                // reaching later into the work.
                colpi.durataUs = std::max(colpi.durataUs, 2 * corsa.colpoUs);
            }
            break;
        }
        // Called only for counted kills, never for failures or runs that ended first.
        controlla(corsa.colpoUs, corsa);
    }
    return colpi;
}

bool Colpi::abbastanza(int prove, bool conCommit, const QString &operazione) const
{
    if (errori > 0) {
        std::printf("%s: %d children failed\n", qPrintable(operazione), errori);
        return false;
    }
    // The same test the loop stopped on, after any failed child has already made it false.
    if (uccisi >= prove && (!conCommit || (primaDelCommit > 0 && dopoIlCommit > 0)))
        return true;
    std::printf("%s: too few kills landed inside the work: %d of %d asked for, %d before and %d after the commit\n",
                qPrintable(operazione), uccisi, prove, primaDelCommit, dopoIlCommit);
    return false;
}

QString ColpiAlCommit::resoconto() const
{
    // Kills at the commit count with those before it.
    return QStringLiteral("%1 kills while at work (%2 before the commit, %3 after it; %4 missed) over %5 ms, late by "
                          "%6 ms at most")
        .arg(uccisi)
        .arg(primaDelCommit + alCommit)
        .arg(dopoIlCommit)
        .arg(mancati)
        .arg(durataUs / 1000.0, 0, 'f', 1)
        .arg(ritardoMassimoUs / 1000.0, 0, 'f', 1);
}

ColpiAlCommit uccisioniAttornoAlCommit(const Figlio &figlio, qint64 durataUs, int prove, std::mt19937 &caso,
                                      const std::function<void(qint64, bool)> &controlla)
{
    return ColpiAlCommit{uccisioniDuranteIlLavoro(figlio, durataUs, prove, true, caso,
                                                  [&](qint64 colpoUs, const Corsa &corsa) {
                                                      // The check learns only whether the killed child had
                                                      // reached its commit record.
                                                      controlla(colpoUs, corsa.commitUs.has_value());
                                                  })};
}

int eseguiInterruzioni(int argc, char **argv, const char *nome, int argomentiFiglio,
                       const std::function<int(const QStringList &)> &figlio,
                       const std::function<int(const ProveInterruzione &)> &prove)
{
    // Child mode: at least argomentiFiglio arguments must follow --figlio, otherwise exit status
    // 2; the end record is written after the work returns.
    if (argc >= 2 && QByteArray(argv[1]) == "--figlio") {
        if (argc < 2 + argomentiFiglio)
            return 2;
        QCoreApplication app(argc, argv);
        QStringList argomenti;
        for (int i = 2; i < argc; ++i)
            argomenti << QString::fromLocal8Bit(argv[i]);
        const int esito = figlio(argomenti);
        segnalaFine();
        return esito;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <large.mdb> [runs [parts...]]\n", nome);
        return 2;
    }
    impostazioniProprie();
    QCoreApplication app(argc, argv);
    QStringList parti;
    for (int i = 3; i < argc; ++i)
        parti << QString::fromLocal8Bit(argv[i]);
    // Runs default to 20; the parts come from the third argument on.
    ProveInterruzione p{StatoFile(QString::fromLocal8Bit(argv[1])), argc > 2 ? std::atoi(argv[2]) : 20, parti,
                        QCoreApplication::applicationFilePath().toLocal8Bit(), {}, {}};
    // The temporary directory sits beside the input file and is named after the benchmark, so its
    // copies share the input's filesystem.
    QTemporaryDir radice(QFileInfo(p.ingresso.percorso()).absolutePath() + QLatin1Char('/') + QString::fromLatin1(nome) +
                         QStringLiteral("-XXXXXX"));
    p.originale = radice.filePath(QStringLiteral("originale.mdb"));
    p.database = radice.filePath(QStringLiteral("dbqveuro.mdb"));
    if (!radice.isValid() || !QFile::copy(p.ingresso.percorso(), p.originale)) {
        std::printf("the input file cannot be copied beside itself\n");
        return 1;
    }
    return prove(p);
}

} // namespace misure
