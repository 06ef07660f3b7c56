#include "maintenance/data/BackupArchivio.h"

#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "maintenance/data/FileDiLavoro.h"
#include "maintenance/data/LavoriInterrotti.h"
#include "maintenance/data/clsHuffman.h"
#include "platform/Errore.h"
#include "platform/CopiaContenuto.h"
#include "platform/FileDaScrivere.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <memory>
#include <unistd.h>

namespace manutenzione {

HuffmanError comeErroreCodec(const db::DbError &errore, const QString &origine, const QString &cartella)
{
    switch (errore.numero() & 0xFF) {
    case SQLITE_FULL: return HuffmanError::diskFull(origine, cartella);
    case SQLITE_IOERR: return HuffmanError::ordinary(Errore::IoPeriferica, origine);
    case SQLITE_PERM:
    case SQLITE_READONLY: return HuffmanError::ordinary(Errore::AutorizzazioneNegata, origine);
    case SQLITE_CANTOPEN: return HuffmanError::ordinary(Errore::AccessoFile, origine);
    default:
        return HuffmanError(errore.numero(), origine, errore.descrizione());
    }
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

const QString OrigineBackup = QStringLiteral("clsHuffman.EncodeFile()");
const QString NomeIstantanea = QStringLiteral("DBQVEURO_istantanea.mdb");

// The snapshot could not be written in a folder (no room, no permission): another may take it.
struct IstantaneaNonScritta
{
    HuffmanError errore;
};

// The snapshot, in the first of `cartelle` that takes it: the file's own encrypted pages copied as
// they are, still encrypted with the program's key and at the speed of a file copy (an export
// would decrypt and encrypt every page again). Read from the file the program has open, whatever
// its name leads to now: replaced from outside, or removed, it is still the database the user
// works on, and may be its only copy.
std::unique_ptr<FileDiLavoro> istantanea(db::Connection &connessione, const QStringList &cartelle,
                                         const std::function<void()> &inAttesa)
{
    const int origine = contesto().descrittoreFile();
    if (origine < 0)
        throw HuffmanError::ordinary(Errore::AccessoFile, OrigineBackup);
    for (qsizetype i = 0;; ++i) {
        try {
            std::unique_ptr<FileDiLavoro> copia;
            try {
                copia = std::make_unique<FileDiLavoro>(cartelle[i], NomeIstantanea);
            } catch (const Errore &errore) {
                throw IstantaneaNonScritta{HuffmanError(errore, OrigineBackup)};
            }
            LetturaBloccata lettura(connessione);
            const EsitoCopia esito = copiaContenuto(origine, copia->descrittore(), inAttesa);
            if (esito.errore != 0 && esito.scrivendo)
                throw IstantaneaNonScritta{HuffmanError::fromErrno(esito.errore, OrigineBackup, false, cartelle[i])};
            if (esito.errore != 0)
                throw HuffmanError::fromErrno(esito.errore, OrigineBackup, true);
            return copia;
        } catch (const IstantaneaNonScritta &fallita) {
            if (i + 1 == cartelle.size())
                throw fallita.errore;
        }
    }
}

} // namespace

QString nomeFileBackup()
{
    return QStringLiteral("DBQVEURO_Backup.bk");
}

bool backupArchivio(clsHuffman &huffman, const QString &destinazione, const std::function<void()> &inAttesa)
{
    db::Connection &connessione = contesto().connessione();
    const QString database = contesto().percorsoReale();
    const QString cartellaBackup = QFileInfo(destinazione).absolutePath();
    // Said before any work: a link or the database at the backup's name is never written through.
    try {
        controllaNomeDaScrivere(destinazione);
    } catch (const Errore &errore) {
        const HuffmanError comeCodec(errore.numero(), OrigineBackup, errore.descrizione());
        emit huffman.Message(clsHuffman::errorMessage(comeCodec), clsHuffman::errorIcon(comeCodec));
        return false;
    }
    rimuoviLavoriInterrotti(database);
    // Beside the database, on its own disk, where it costs a plain copy; where the backup goes
    // when that folder cannot take it (read-only, full). Never in the system's temporary folder,
    // which may be far smaller than the database.
    QStringList cartelle{QFileInfo(database).absolutePath()};
    if (!cartelle.contains(cartellaBackup))
        cartelle << cartellaBackup;
    std::unique_ptr<FileDiLavoro> copia;
    try {
        copia = istantanea(connessione, cartelle, inAttesa);
    } catch (const db::DbError &errore) {
        const HuffmanError comeCodec = comeErroreCodec(errore, OrigineBackup);
        emit huffman.Message(clsHuffman::errorMessage(comeCodec), clsHuffman::errorIcon(comeCodec));
        return false;
    } catch (const HuffmanError &errore) {
        emit huffman.Message(clsHuffman::errorMessage(errore), clsHuffman::errorIcon(errore));
        return false;
    }
    return huffman.EncodeFile(copia->percorso(), destinazione);
}

} // namespace manutenzione
