#pragma once
// The names a file has in a folder: a file may have several (hard links), and the program tells
// them apart from the other files there by what they name, never by their names.
#include <QString>
#include <QStringList>

// The names in `cartella` of the file open on `fd` (links not followed), sorted; none when the
// folder cannot be read.
QStringList nomiDelFileIn(const QString &cartella, int fd);
