#pragma once
// The names in a folder, and the names a file has in one: a file may have several (hard links),
// and the program tells them apart from the other files there by what they name, never by their
// names.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The names in the folder open on `cartella`, "." and ".." left out (its own descriptor is left
// open, where it was); none when it cannot be read.
std::vector<QByteArray> nomiNellaCartella(int cartella);

// The names in `cartella` of the file open on `fd` (links not followed), sorted; none when the
// folder cannot be read.
QStringList nomiDelFileIn(const QString &cartella, int fd);
