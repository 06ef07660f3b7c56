/*
 * Keeps device and inode pairs, one entry per hold, and answers whether a path now resolves to one
 * of them.
 */
#include "platform/db/FileTenuti.h"

#include <QFile>

#include <algorithm>
#include <sys/stat.h>

namespace db {

void FileTenuti::aggiungi(dev_t dispositivo, ino_t inode)
{
    m_file.emplace_back(dispositivo, inode);
}

void FileTenuti::togli(dev_t dispositivo, ino_t inode)
{
    // Only the first match is removed, so a pair added twice needs two removals.
    const auto questo = std::find(m_file.begin(), m_file.end(), std::make_pair(dispositivo, inode));
    if (questo != m_file.end())
        m_file.erase(questo);
}

bool FileTenuti::contiene(const QString &percorso) const
{
    struct stat stato{};
    return ::stat(QFile::encodeName(percorso).constData(), &stato) == 0 &&
           std::find(m_file.begin(), m_file.end(), std::make_pair(stato.st_dev, stato.st_ino)) != m_file.end();
}

} // namespace db
