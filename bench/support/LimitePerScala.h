#pragma once
// The limit of a check whose figure changes with the size of the database: a list of one month
// holds a handful of rows in a small database and hundreds in a large one, and the share of the
// window's own work in its time changes with them. One limit for every size would be either too
// loose for the small one (a twofold slowdown passing) or too tight for the large one; each size
// made by bench_crea_database_grande --scale S (0.1, 0.3, 1.0) has its own, and a database of any
// other size takes the limit of the nearest of them.
#include <QString>

namespace misure {

struct LimitiPerScala {
    double scala01;
    double scala03;
    double scala10;
};

// The scale of the database file, judged from its size against a generated database of scale 1.0
// (bench_crea_database_grande makes files that grow in proportion to the scale).
double scalaStimata(const QString &percorso);

// The limit of the generated scale nearest to the file's (nearest by ratio: 0.17 and 0.55 divide
// them).
double limitePerScala(const QString &percorso, const LimitiPerScala &limiti);

} // namespace misure
