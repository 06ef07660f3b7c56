#include "support/LimitePerScala.h"

#include <QFileInfo>
#include <cmath>

namespace misure {

namespace {
// The size of a generated database at scale 1.0 (seed and contents as bench_crea_database_grande
// makes them by default).
constexpr double BytePienaScala = 140.7e6;
} // namespace

double scalaStimata(const QString &percorso)
{
    return double(QFileInfo(percorso).size()) / BytePienaScala;
}

double limitePerScala(const QString &percorso, const LimitiPerScala &limiti)
{
    const double scala = scalaStimata(percorso);
    if (scala < std::sqrt(0.1 * 0.3))
        return limiti.scala01;
    if (scala < std::sqrt(0.3 * 1.0))
        return limiti.scala03;
    return limiti.scala10;
}

} // namespace misure
