#pragma once
// Files this process holds for one purpose (the database files it claimed, the lock files beside
// them), told by device and inode, so that any name of one of them is known for what it is.
#include <QString>

#include <sys/types.h>
#include <utility>
#include <vector>

namespace db {

class FileTenuti
{
public:
    // One entry a hold: a file held twice stays known until both end.
    void aggiungi(dev_t dispositivo, ino_t inode);
    void togli(dev_t dispositivo, ino_t inode);
    // The file at `percorso` (links followed) is one of them.
    bool contiene(const QString &percorso) const;

private:
    std::vector<std::pair<dev_t, ino_t>> m_file;
};

} // namespace db
