#include "support/FiglioInterrotto.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace misure {

bool segnalaInizio()
{
    const char via = '!';
    return ::write(STDOUT_FILENO, &via, 1) == 1;
}

bool segnalaCommit(const QElapsedTimer &inizio)
{
    const char confermato = '=';
    if (::write(STDOUT_FILENO, &confermato, 1) != 1)
        return false;
    std::this_thread::sleep_for(std::chrono::nanoseconds(inizio.nsecsElapsed()));
    return true;
}

int eseguiFiglio(const char *programma, const QStringList &argomenti, qint64 dopoUs, qint64 *durataUs,
                 QByteArray *scritto)
{
    // The arguments are made before the fork: the child only calls what is safe there.
    std::vector<QByteArray> testi{QByteArray(programma), QByteArrayLiteral("--figlio")};
    for (const QString &argomento : argomenti)
        testi.push_back(argomento.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &testo : testi)
        argv.push_back(testo.data());
    argv.push_back(nullptr);

    int tubo[2];
    if (::pipe(tubo) != 0)
        return 127;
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
    const bool partito = ::read(tubo[0], &via, 1) == 1;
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
    // The pipe stays open until the child ends, so that what it writes after the signal does not
    // end it (SIGPIPE).
    QByteArray dopo;
    char blocco[64];
    for (ssize_t letti; partito && (letti = ::read(tubo[0], blocco, sizeof blocco)) > 0;)
        dopo.append(blocco, letti);
    ::close(tubo[0]);
    if (scritto)
        *scritto = dopo;
    if (WIFSIGNALED(stato))
        return -1;
    return WEXITSTATUS(stato);
}

std::function<void()> copiaDi(const QString &partenza, const QString &database)
{
    return [partenza, database] {
        QFile::remove(database);
        QFile::copy(partenza, database);
    };
}

qint64 durataIntera(const Figlio &figlio)
{
    figlio.prepara();
    qint64 durata = 0;
    return eseguiFiglio(figlio.programma.constData(), figlio.argomenti, -1, &durata) == 0 ? durata : -1;
}

qint64 durataMediana(const Figlio &figlio, int volte)
{
    std::vector<qint64> durate;
    for (int volta = 0; volta < std::max(1, volte); ++volta) {
        const qint64 durata = durataIntera(figlio);
        if (durata < 0)
            return -1;
        durate.push_back(durata);
    }
    std::nth_element(durate.begin(), durate.begin() + durate.size() / 2, durate.end());
    return durate[durate.size() / 2];
}

Colpi uccisioniDuranteIlLavoro(const Figlio &figlio, qint64 durataUs, int prove, std::mt19937 &caso,
                               const std::function<void(qint64, const QByteArray &)> &controlla)
{
    Colpi colpi;
    colpi.durataUs = durataUs;
    for (int tentativo = 0; colpi.uccisi < prove && tentativo < prove * 4; ++tentativo) {
        figlio.prepara();
        const qint64 dopoUs = std::uniform_int_distribution<qint64>(0, colpi.durataUs)(caso);
        QByteArray scritto;
        if (eseguiFiglio(figlio.programma.constData(), figlio.argomenti, dopoUs, nullptr, &scritto) != -1) {
            ++colpi.mancati;
            colpi.durataUs = colpi.durataUs * 9 / 10;
            continue;
        }
        ++colpi.uccisi;
        controlla(dopoUs, scritto);
    }
    return colpi;
}

QString ColpiAlCommit::resoconto() const
{
    return QStringLiteral("%1 kills while at work (%2 before the commit, %3 after it; %4 missed) over %5 ms")
        .arg(uccisi)
        .arg(primaDelCommit)
        .arg(dopoIlCommit)
        .arg(mancati)
        .arg(durataUs / 1000.0, 0, 'f', 1);
}

bool ColpiAlCommit::abbastanza(int prove, const QString &operazione) const
{
    if (uccisi >= prove && primaDelCommit > 0 && dopoIlCommit > 0)
        return true;
    std::printf("%s: too few kills landed inside the work: %d of %d asked for, %d before and %d after the commit\n",
                qPrintable(operazione), uccisi, prove, primaDelCommit, dopoIlCommit);
    return false;
}

ColpiAlCommit uccisioniAttornoAlCommit(const Figlio &figlio, qint64 durataUs, int prove, std::mt19937 &caso,
                                      const std::function<void(qint64, bool)> &controlla)
{
    int prima = 0, dopo = 0;
    const Colpi colpi =
        uccisioniDuranteIlLavoro(figlio, durataUs, prove, caso, [&](qint64 dopoUs, const QByteArray &scritto) {
            const bool confermato = scritto.startsWith('=');
            ++(confermato ? dopo : prima);
            controlla(dopoUs, confermato);
        });
    return ColpiAlCommit{colpi, prima, dopo};
}

int eseguiInterruzioni(int argc, char **argv, const char *nome, int argomentiFiglio,
                       const std::function<int(const QStringList &)> &figlio,
                       const std::function<int(const ProveInterruzione &)> &prove)
{
    if (argc >= 2 && QByteArray(argv[1]) == "--figlio") {
        if (argc < 2 + argomentiFiglio)
            return 2;
        QCoreApplication app(argc, argv);
        QStringList argomenti;
        for (int i = 2; i < argc; ++i)
            argomenti << QString::fromLocal8Bit(argv[i]);
        return figlio(argomenti);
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
    ProveInterruzione p{StatoFile(QString::fromLocal8Bit(argv[1])), argc > 2 ? std::atoi(argv[2]) : 20, parti,
                        QCoreApplication::applicationFilePath().toLocal8Bit(), {}, {}};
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
