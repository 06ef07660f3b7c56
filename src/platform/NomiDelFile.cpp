#include "platform/NomiDelFile.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QStringList nomiDelFileIn(const QString &cartella, int fd)
{
    QStringList nomi;
    struct stat aperto{};
    if (::fstat(fd, &aperto) != 0)
        return nomi;
    const int dentro = ::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *elenco = dentro >= 0 ? ::fdopendir(dentro) : nullptr;
    if (!elenco) {
        if (dentro >= 0)
            ::close(dentro);
        return nomi;
    }
    while (const dirent *voce = ::readdir(elenco)) {
        struct stat alNome{};
        if (std::strcmp(voce->d_name, ".") != 0 && std::strcmp(voce->d_name, "..") != 0 &&
            ::fstatat(dentro, voce->d_name, &alNome, AT_SYMLINK_NOFOLLOW) == 0 && alNome.st_dev == aperto.st_dev &&
            alNome.st_ino == aperto.st_ino)
            nomi << QDir(cartella).filePath(QFile::decodeName(voce->d_name));
    }
    ::closedir(elenco);
    nomi.sort();
    return nomi;
}
