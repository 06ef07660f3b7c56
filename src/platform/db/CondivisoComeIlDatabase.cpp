#include "platform/db/CondivisoComeIlDatabase.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

void condividiComeIlDatabase(int fd, const QString &percorsoDatabase)
{
    struct stat database{};
    if (percorsoDatabase.isEmpty() || ::stat(QFile::encodeName(percorsoDatabase).constData(), &database) != 0) {
        ::fchmod(fd, S_IRUSR | S_IWUSR);
        return;
    }
    // The group before the modes: a change of group may clear bits the modes set.
    if (::fchown(fd, uid_t(-1), database.st_gid) != 0)
        qWarning("a file beside the database keeps its creator's group: %s", std::strerror(errno));
    ::fchmod(fd, (database.st_mode & 0666) | S_IRUSR | S_IWUSR);
}

} // namespace db
