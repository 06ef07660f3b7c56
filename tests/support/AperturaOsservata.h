#pragma once
// The engine's openings of database files, watched: while an instance lives, each new
// connection's opening of the file at a given path (or, for a name without a folder, of any
// file of that name: a work file) runs the test's function with its number, counted over them all
// (1, 2, ...), and fails as on an I/O error, or a file another program took away, when the
// function returns false. Other files, and files attached to a connection opened before, open as
// usual.
#include <QString>
#include <QStringList>

#include <functional>

namespace testsupport {

class AperturaOsservata
{
public:
    AperturaOsservata(const QString &percorso, std::function<bool(int)> allApertura);
    AperturaOsservata(const QStringList &percorsi, std::function<bool(int)> allApertura);
    ~AperturaOsservata();
    AperturaOsservata(const AperturaOsservata &) = delete;
    AperturaOsservata &operator=(const AperturaOsservata &) = delete;

    // How many times the file was opened, or tried to be.
    int aperture() const;
};

} // namespace testsupport
