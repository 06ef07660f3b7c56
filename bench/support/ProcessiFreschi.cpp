/*
 * Lets a benchmark run each sample in a fresh copy of itself. The parent starts its own executable
 * with the original arguments plus "--fresco <measure>", once per measure in turn and sample after
 * sample; each child prints its figures as lines "figura <name> <value>", which the parent
 * collects by measure and figure. CrescitaPicco reads the peak resident memory growth from /proc.
 */
#include "support/ProcessiFreschi.h"

#include <QApplication>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace misure {

namespace {
const char Opzione[] = "--fresco";
const char Prefisso[] = "figura ";
} // namespace

QString misuraFresca(int argc, char **argv)
{
    // i + 1 < argc ignores a trailing "--fresco" that has no value after it; the first occurrence
    // wins.
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], Opzione) == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    return {};
}

void riporta(const char *nome, double valore)
{
    std::printf("%s%s %.3f\n", Prefisso, nome, valore);
    // Flushed at once, so the line is already in the pipe even if the child then ends without
    // flushing stdio, as _exit does.
    std::fflush(stdout);
}

std::optional<std::map<QString, Figure>> campioniFreschi(const QStringList &argomenti, const QStringList &misure,
                                                         int campioni)
{
    std::map<QString, Figure> risultati;
    // Samples are the outer loop: with measures a and b, the order is a, b, a, b, and so on.
    for (int campione = 0; campione < campioni; ++campione) {
        for (const QString &misura : misure) {
            QProcess processo;
            processo.setProcessChannelMode(QProcess::SeparateChannels);
            processo.start(QCoreApplication::applicationFilePath(),
                           QStringList(argomenti) << QString::fromLatin1(Opzione) << misura);
            const bool finito = processo.waitForFinished(120000);
            const QByteArray uscita = processo.readAllStandardOutput();
            // A timeout (120 s), a crash or a nonzero exit in any one sample discards every
            // result.
            if (!finito || processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0) {
                std::fprintf(stderr, "the sample \"%s\" failed (exit %d):\n%s%s\n", qPrintable(misura), processo.exitCode(),
                             uscita.constData(), processo.readAllStandardError().constData());
                return std::nullopt;
            }
            for (const QByteArray &riga : uscita.split('\n')) {
                if (!riga.startsWith(Prefisso))
                    continue;
                // sizeof counts the terminating NUL, hence the -1: "figura apertura 12.345" gives
                // ["apertura", "12.345"]. A line with any other count of space-separated parts is
                // skipped.
                const QList<QByteArray> parti = riga.mid(qsizetype(sizeof Prefisso) - 1).split(' ');
                if (parti.size() == 2)
                    risultati[misura][QString::fromLatin1(parti[0])].push_back(parti[1].toDouble());
            }
        }
    }
    return risultati;
}

int eseguiConCampioniFreschi(int argc, char **argv, const char *nome, const std::function<int(const QString &)> &campione,
                             const std::function<int(const Argomenti &)> &principale)
{
    const QString misura = misuraFresca(argc, argv);
    // The default count of runs is CampioniFreschi. Display and settings are set up here, before
    // the QApplication exists.
    const auto argomenti = argomentiConDisplay(argc, argv, nome, "<database.mdb>", CampioniFreschi);
    if (!argomenti)
        return 2;
    QApplication app(argc, argv);
    return misura.isEmpty() ? principale(*argomenti) : campione(misura);
}

namespace {

// A figure of /proc/self/status ("VmRSS", "VmHWM") in MiB; -1 when it cannot be read.
double statoProcessoMiB(const char *voce)
{
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray prefisso = QByteArray(voce) + ':';
    for (const QByteArray &riga : stato.readAll().split('\n'))
        if (riga.startsWith(prefisso))
            return riga.mid(prefisso.size()).trimmed().split(' ').front().toDouble() / 1024.0; // kB
    return -1;
}

} // namespace

CrescitaPicco::CrescitaPicco()
{
    QFile azzera(QStringLiteral("/proc/self/clear_refs"));
    // Writing "5" to clear_refs makes the kernel set VmHWM back to the current resident size; if
    // that cannot be done, the process ends with 2.
    if (!azzera.open(QIODevice::WriteOnly) || azzera.write("5") != 1) {
        std::fprintf(stderr, "cannot set back the peak of resident memory (/proc/self/clear_refs)\n");
        std::exit(2);
    }
    azzera.close();
    // The starting size is read after the reset, so the peak and the start are taken from the same
    // moment.
    m_inizio = statoProcessoMiB("VmRSS");
}

double CrescitaPicco::MiB() const
{
    return statoProcessoMiB("VmHWM") - m_inizio;
}

} // namespace misure
