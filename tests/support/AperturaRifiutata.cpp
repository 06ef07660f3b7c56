/*
 * Puts a copy of the current default SQLite VFS in front of it. The copy refuses a set number of
 * main-database opens of one exact path and passes everything else to the original. The state
 * lives in file-scope globals shared by every instance. The destructor restores the original as
 * the default.
 */
#include "AperturaRifiutata.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstring>

namespace testsupport {

namespace {

sqlite3_vfs *vfsOriginale = nullptr;
sqlite3_vfs vfsCheRifiuta;
QByteArray fileRifiutato;
int daRifiutare = 0;
int rifiutateFinora = 0;

int apriORifiuta(sqlite3_vfs *, const char *nome, sqlite3_file *file, int flags, int *flagsUscita)
{
    // Refusals count down: with volte = 2 the first two opens fail and the third goes through, so
    // rifiutate() returns 2.
    if (daRifiutare > 0 && (flags & SQLITE_OPEN_MAIN_DB) && nome && fileRifiutato == nome) {
        --daRifiutare;
        ++rifiutateFinora;
        // A null pMethods tells SQLite there is no file to close after the failure.
        file->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    return vfsOriginale->xOpen(vfsOriginale, nome, file, flags, flagsUscita);
}

} // namespace

AperturaRifiutata::AperturaRifiutata(const QString &percorso, int volte)
{
    vfsOriginale = sqlite3_vfs_find(nullptr);
    vfsCheRifiuta = *vfsOriginale;
    vfsCheRifiuta.zName = "apertura-rifiutata";
    vfsCheRifiuta.xOpen = apriORifiuta;
    const QFileInfo file(percorso);
    // Canonical path for an existing file, to match the engine's name with links resolved.
    fileRifiutato = QFile::encodeName(file.exists() ? file.canonicalFilePath() : file.absoluteFilePath());
    daRifiutare = volte;
    rifiutateFinora = 0;
    sqlite3_vfs_register(&vfsCheRifiuta, 1);
}

AperturaRifiutata::~AperturaRifiutata()
{
    sqlite3_vfs_unregister(&vfsCheRifiuta);
    sqlite3_vfs_register(vfsOriginale, 1);
    daRifiutare = 0;
}

int AperturaRifiutata::rifiutate() const
{
    return rifiutateFinora;
}

} // namespace testsupport
