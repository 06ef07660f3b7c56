#include "maintenance/data/BackupArchivio.h"

#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "maintenance/data/FileAbbandonati.h"
#include "maintenance/data/clsHuffman.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>

namespace manutenzione {

HuffmanError comeErroreCodec(const db::DbError &errore, const QString &origine)
{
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

namespace {

// A read transaction: while it holds its lock no writer can change the file, so its bytes are
// one consistent state of the database.
class LetturaBloccata
{
public:
    explicit LetturaBloccata(db::Connection &connessione) : m_connessione(connessione)
    {
        m_connessione.eseguiScript(QStringLiteral("BEGIN"));
        try {
            // A deferred transaction takes its lock at the first read (a left journal is rolled back first).
            m_connessione.prepara(QStringLiteral("SELECT count(*) FROM sqlite_master")).next();
        } catch (...) {
            chiudi();
            throw;
        }
    }
    ~LetturaBloccata() { chiudi(); }
    LetturaBloccata(const LetturaBloccata &) = delete;
    LetturaBloccata &operator=(const LetturaBloccata &) = delete;

private:
    void chiudi()
    {
        try {
            m_connessione.eseguiScript(QStringLiteral("ROLLBACK"));
        } catch (const db::DbError &) {
            // nothing was written: ending the read cannot lose anything
        }
    }
    db::Connection &m_connessione;
};

// The file's own encrypted pages copied as they are: still encrypted with the program's key and
// at the speed of a file copy (an export would decrypt and encrypt every page again).
void copiaFile(const QString &origine, const QString &destinazione, const std::function<void()> &inAttesa)
{
    QFile ingresso(origine);
    if (!ingresso.open(QIODevice::ReadOnly))
        throw db::DbError(SQLITE_CANTOPEN, QStringLiteral("Impossibile leggere il file '%1'.").arg(origine));
    QFile uscita(destinazione);
    if (!uscita.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw db::DbError(SQLITE_CANTOPEN, QStringLiteral("Impossibile creare il file '%1'.").arg(destinazione));
    QByteArray blocco(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 letti = ingresso.read(blocco.data(), blocco.size());
        if (letti < 0)
            throw db::DbError(SQLITE_IOERR, ingresso.errorString());
        if (letti == 0)
            break;
        errno = 0;
        if (uscita.write(blocco.constData(), letti) != letti || !uscita.flush()) {
            const bool pieno = errno == ENOSPC || errno == EFBIG;
            throw db::DbError(pieno ? SQLITE_FULL : SQLITE_IOERR, uscita.errorString());
        }
        if (inAttesa)
            inAttesa();
    }
}

struct RimuoviFile
{
    QString percorso;
    ~RimuoviFile() { QFile::remove(percorso); }
};

const QString PrefissoIstantanea = QStringLiteral("DBQVEURO_istantanea-");

} // namespace

QString fileIstantanea()
{
    // In the temporary folder: the database's own folder may be read-only. Named after the process,
    // as two backups may run at once there.
    return QDir::temp().filePath(PrefissoIstantanea + QString::number(QCoreApplication::applicationPid()) +
                                 QStringLiteral(".mdb"));
}

bool backupArchivio(clsHuffman &huffman, const QString &destinazione, const std::function<void()> &inAttesa)
{
    db::Connection &connessione = contesto().connessione();
    const QString istantanea = fileIstantanea();
    // The snapshots of backups that were cut short.
    rimuoviFileAbbandonati(QDir::tempPath(), PrefissoIstantanea, QStringLiteral("\\.mdb"));
    RimuoviFile rimuovi{istantanea};
    try {
        LetturaBloccata lettura(connessione);
        copiaFile(connessione.percorso(), istantanea, inAttesa);
    } catch (const db::DbError &errore) {
        const HuffmanError comeCodec = comeErroreCodec(errore, QStringLiteral("clsHuffman.EncodeFile()"));
        emit huffman.Message(clsHuffman::errorMessage(comeCodec), clsHuffman::errorIcon(comeCodec));
        return false;
    }
    return huffman.EncodeFile(istantanea, destinazione);
}

} // namespace manutenzione
