#include "support/Misure.h"

#include "core/FinestraSelezione.h"
#include "core/data/modMain.h"
#include "platform/MemoriaProcesso.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace misure {

namespace {

// Presses "&Ok" on every pick list right after it shows, as a user in a hurry would.
class ConfermaAllaComparsa : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show)
            if (auto *elenco = qobject_cast<FinestraSelezione *>(oggetto))
                QTimer::singleShot(0, elenco, [elenco] { elenco->Command1_Click(0); });
        return false;
    }
};

void confermaElenchiAllaComparsa()
{
    auto *applicazione = QCoreApplication::instance();
    applicazione->installEventFilter(new ConfermaAllaComparsa(applicazione));
}

// Processor time of this thread, in milliseconds.
double millisecondiProcessore()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The processor time `lavoro` takes.
double tempo(const std::function<void()> &lavoro)
{
    const double inizio = millisecondiProcessore();
    lavoro();
    return millisecondiProcessore() - inizio;
}

} // namespace

int preparaRicerche(int argc, char **argv, const char *uso)
{
    if (argc < 2 || !QFileInfo::exists(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s\n", uso);
        return 0;
    }
    memoria::TrattieniMemoriaLiberata(); // as the program does at start-up
    modMain::ApriConnessione(QString::fromLocal8Bit(argv[1]));
    confermaElenchiAllaComparsa();
    return argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
}

QWidget *finestraChiamante()
{
    static QWidget *finestra = [] {
        auto *nuova = new QWidget; // lives as long as the benchmark
        nuova->resize(800, 600);
        nuova->show();
        return nuova;
    }();
    return finestra;
}

std::vector<double> miglioriATurno(int prove, const std::vector<std::function<void()>> &misure)
{
    std::vector<double> migliori(misure.size(), 1e300);
    for (int prova = 0; prova < prove; ++prova)
        for (std::size_t i = 0; i < misure.size(); ++i)
            migliori[i] = std::min(migliori[i], tempo(misure[i]));
    return migliori;
}

} // namespace misure
