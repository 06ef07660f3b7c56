#include "maintenance/data/BackupArchivio.h"

#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "maintenance/data/AttesaSql.h"
#include "maintenance/data/clsHuffman.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace manutenzione {

namespace {

// A database error in the codec's terms, so that the backup reports it as it reports its own.
HuffmanError comeErroreCodec(const db::DbError &errore)
{
    const QString origine = QStringLiteral("clsHuffman.EncodeFile()");
    switch (errore.numero() & 0xFF) {
    case SQLITE_FULL: return HuffmanError::ordinary(HuffmanError::DiskFull, origine);
    case SQLITE_IOERR: return HuffmanError::ordinary(HuffmanError::DeviceIoError, origine);
    case SQLITE_PERM:
    case SQLITE_READONLY: return HuffmanError::ordinary(HuffmanError::PermissionDenied, origine);
    case SQLITE_CANTOPEN: return HuffmanError::ordinary(HuffmanError::PathFileAccessError, origine);
    default:
        break;
    }
    // The export reports the failures of its own statements as a plain SQLITE_ERROR with SQLite's text.
    const QString testo = errore.sqlite().isEmpty() ? errore.descrizione() : errore.sqlite();
    if (testo.contains(QLatin1String("is full")))
        return HuffmanError::ordinary(HuffmanError::DiskFull, origine);
    if (testo.contains(QLatin1String("I/O")))
        return HuffmanError::ordinary(HuffmanError::DeviceIoError, origine);
    return HuffmanError(errore.numero(), origine, errore.descrizione());
}

class CacheRidotta
{
public:
    explicit CacheRidotta(db::Connection &connessione) : m_connessione(connessione)
    {
        auto attuale = connessione.prepara(QStringLiteral("PRAGMA main.cache_size"));
        if (attuale.next())
            m_prima = attuale.intero(0);
        connessione.eseguiScript(QStringLiteral("PRAGMA main.cache_size = -8192;"));
    }
    ~CacheRidotta()
    {
        try {
            m_connessione.eseguiScript(QStringLiteral("PRAGMA main.cache_size = %1;").arg(m_prima));
        } catch (const db::DbError &) {
            // the smaller cache only costs speed
        }
    }

private:
    db::Connection &m_connessione;
    qint64 m_prima = -2000;
};

struct RimuoviFile
{
    QString percorso;
    ~RimuoviFile() { QFile::remove(percorso); }
};

} // namespace

QString fileIstantanea(const QString &percorsoDatabase)
{
    return QFileInfo(percorsoDatabase).absoluteDir().filePath(QStringLiteral("DBQVEURO_istantanea.mdb"));
}

bool backupArchivio(clsHuffman &huffman, const QString &destinazione, const std::function<void()> &inAttesa)
{
    db::Connection &connessione = contesto().connessione();
    const QString istantanea = fileIstantanea(connessione.percorso());
    // One left by a run that was cut short is ours to replace.
    QFile::remove(istantanea);
    RimuoviFile rimuovi{istantanea};
    try {
        // The snapshot reads every page once: the program's cache is held small meanwhile, so
        // that memory stays bounded whatever the size of the file.
        CacheRidotta cache(connessione);
        AttesaSql attesa(connessione, inAttesa);
        connessione.esportaCifrato(istantanea, impostazioni::chiaveDatabase());
    } catch (const db::DbError &errore) {
        const HuffmanError comeCodec = comeErroreCodec(errore);
        emit huffman.Message(clsHuffman::errorMessage(comeCodec), clsHuffman::errorIcon(comeCodec));
        return false;
    }
    return huffman.EncodeFile(istantanea, destinazione);
}

} // namespace manutenzione
