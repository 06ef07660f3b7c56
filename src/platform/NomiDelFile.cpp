/*
 * Lists a folder's entries from a descriptor, and finds every name in a folder that leads to the
 * same file as an open descriptor. Names are matched by device and inode number, never by path.
 */
#include "platform/NomiDelFile.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::vector<QByteArray> nomiNellaCartella(int cartella)
{
    std::vector<QByteArray> nomi;
    // closedir closes the descriptor fdopendir was given, so a duplicate is handed over and the
    // caller's descriptor stays open.
    const int copia = ::dup(cartella);
    DIR *elenco = copia >= 0 ? ::fdopendir(copia) : nullptr;
    if (!elenco) {
        if (copia >= 0)
            ::close(copia);
        return nomi;
    }
    ::rewinddir(elenco);
    while (const dirent *voce = ::readdir(elenco))
        if (std::strcmp(voce->d_name, ".") != 0 && std::strcmp(voce->d_name, "..") != 0)
            nomi.emplace_back(voce->d_name);
    ::closedir(elenco);
    return nomi;
}

QStringList nomiDelFileIn(const QString &cartella, int fd)
{
    QStringList nomi;
    struct stat aperto{};
    if (::fstat(fd, &aperto) != 0)
        return nomi;
    const int dentro = ::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dentro < 0)
        return nomi;
    for (const QByteArray &nome : nomiNellaCartella(dentro)) {
        struct stat alNome{};
        // AT_SYMLINK_NOFOLLOW means a symbolic link to the file is not counted as one of its
        // names; only hard links match.
        if (::fstatat(dentro, nome.constData(), &alNome, AT_SYMLINK_NOFOLLOW) == 0 && alNome.st_dev == aperto.st_dev &&
            alNome.st_ino == aperto.st_ino)
            nomi << QDir(cartella).filePath(QFile::decodeName(nome));
    }
    ::close(dentro);
    // Sorted, so the result does not depend on the order readdir returns.
    nomi.sort();
    return nomi;
}
