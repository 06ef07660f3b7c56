/*
 * Puts a copy of SQLite's current default VFS in front of it as the new default. The copy's xOpen
 * checks each main-database open against the watched files. The watched paths, the test's function
 * and the open count live in file-scope globals, so each constructor replaces them for every
 * instance. The destructor unregisters the copy and makes the saved VFS the default again.
 */
#include "AperturaOsservata.h"

#include "platform/db/StratoFile.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace testsupport {

namespace {

sqlite3_vfs *vfsOriginale = nullptr;
sqlite3_vfs vfsOsservato;
struct FileOsservato
{
    // Bare names are stored with a leading "/", so "lavoro.db" matches "/tmp/x/lavoro.db" but not
    // "/tmp/x/altrolavoro.db".
    QByteArray testo; // a full path, or "/" and a name alone
    bool soloIlNome;
};
QList<FileOsservato> fileOsservati;

bool eIlFileOsservato(const char *nome)
{
    const QByteArray percorso(nome);
    for (const FileOsservato &osservato : fileOsservati)
        if (osservato.soloIlNome ? percorso.endsWith(osservato.testo) : percorso == osservato.testo)
            return true;
    return false;
}
std::function<bool(int)> funzioneAllApertura;
int apertureFinora = 0;

int apriOsservando(sqlite3_vfs *, const char *nome, sqlite3_file *file, int flags, int *flagsUscita)
{
    // Only main-database opens of watched files count; journals and other files pass through. The
    // count rises before the call, so the first open passes 1.
    if ((flags & SQLITE_OPEN_MAIN_DB) && nome && eIlFileOsservato(nome) && !funzioneAllApertura(++apertureFinora)) {
        // On a failed open, pMethods must be null so that SQLite does not call xClose on the file.
        file->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    return vfsOriginale->xOpen(vfsOriginale, nome, file, flags, flagsUscita);
}

} // namespace

AperturaOsservata::AperturaOsservata(const QString &percorso, std::function<bool(int)> allApertura)
    : AperturaOsservata(QStringList{percorso}, std::move(allApertura))
{
}

AperturaOsservata::AperturaOsservata(const QStringList &percorsi, std::function<bool(int)> allApertura)
{
    // Over the program's layer, which the connections opened meanwhile would otherwise put over this.
    db::registraStratoFile();
    // Looked up after the program's layer is registered, so the copy wraps that layer.
    vfsOriginale = sqlite3_vfs_find(nullptr);
    // Copy the whole struct, so every method except xOpen and the name stays the original's.
    vfsOsservato = *vfsOriginale;
    vfsOsservato.zName = "apertura-osservata";
    vfsOsservato.xOpen = apriOsservando;
    // As the engine names the file: its full path, links resolved; or any file of that name.
    fileOsservati.clear();
    for (const QString &percorso : percorsi) {
        const QFileInfo file(percorso);
        const bool soloIlNome = !percorso.contains(QLatin1Char('/'));
        // Canonical path when the file exists, matching the engine's resolved name; absolute path
        // otherwise.
        fileOsservati.append({soloIlNome ? '/' + QFile::encodeName(percorso)
                                         : QFile::encodeName(file.exists() ? file.canonicalFilePath() : file.absoluteFilePath()),
                              soloIlNome});
    }
    funzioneAllApertura = std::move(allApertura);
    apertureFinora = 0;
    // Registered as the default, so every connection opened from now on goes through it.
    sqlite3_vfs_register(&vfsOsservato, 1);
}

AperturaOsservata::~AperturaOsservata()
{
    sqlite3_vfs_unregister(&vfsOsservato);
    // Unregistering the default leaves another VFS as default, so the saved one is registered
    // again as default.
    sqlite3_vfs_register(vfsOriginale, 1);
    funzioneAllApertura = {};
}

int AperturaOsservata::aperture() const
{
    return apertureFinora;
}

} // namespace testsupport
