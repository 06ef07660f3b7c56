#pragma once
// A database file that will not open: while an instance lives, the engine's next openings of the
// file at the given path as a main database fail (as on an I/O error, or a file another program
// took away), the others go through.
#include <QString>

namespace testsupport {

class AperturaRifiutata
{
public:
    AperturaRifiutata(const QString &percorso, int volte = 1);
    ~AperturaRifiutata();
    AperturaRifiutata(const AperturaRifiutata &) = delete;
    AperturaRifiutata &operator=(const AperturaRifiutata &) = delete;

    // How many openings were refused.
    int rifiutate() const;
};

} // namespace testsupport
