#include "platform/db/Connection.h"

#include "platform/db/Confronto.h"
#include "platform/db/DbError.h"
#include "platform/db/StratoFile.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {
constexpr int AttesaFileBloccatoMs = 2000;
}

Connection::Connection(sqlite3 *handle, QString percorso) : m_handle(handle), m_percorso(std::move(percorso)) {}

Connection::~Connection()
{
    sqlite3_close_v2(m_handle);
}

std::unique_ptr<Connection> Connection::apri(const QString &percorso, const QString &chiave, Accesso accesso)
{
    const QFileInfo file(percorso);
    if (!file.exists() || !file.isFile())
        throw fileInesistente(percorso);
    // The page size is not written anywhere readable before the key has opened the first page:
    // try the new size, then the old one. A file that is not made of whole new pages has old ones.
    const int modo = accesso == Accesso::SoloLettura ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (file.size() % DimensionePagina == 0) {
        try {
            return collega(percorso, chiave, modo, DimensionePagina);
        } catch (const DbError &errore) {
            if (errore.numero() != SQLITE_NOTADB)
                throw;
        }
    }
    return collega(percorso, chiave, modo, DimensionePaginaPrecedente);
}

std::unique_ptr<Connection> Connection::creaNuovo(const QString &percorso, const QString &chiave, int dimensionePagina)
{
    if (QFileInfo::exists(percorso))
        throw DbError(SQLITE_CANTOPEN, QStringLiteral("Il file '%1' esiste già.").arg(percorso));
    return collega(percorso, chiave, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, dimensionePagina);
}

std::unique_ptr<Connection> Connection::collega(const QString &percorso, const QString &chiave, int flags,
                                                int dimensionePagina)
{
    sqlite3 *handle = nullptr;
    const QByteArray nome = QFileInfo(percorso).absoluteFilePath().toUtf8();
    // Through the program's layer, the work files attached later as well.
    registraStratoFile();
    // A connection is only ever used by the thread that opened it: no lock taken around every call
    // (every value read from a row would take one).
    const int codice = sqlite3_open_v2(nome.constData(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<Connection> connessione(new Connection(handle, percorso));
    if (codice != SQLITE_OK)
        throw DbError::daSqlite(handle, codice);
    sqlite3_extended_result_codes(handle, 1);
    const QByteArray k = chiave.toUtf8();
    if (sqlite3_key(handle, k.constData(), int(k.size())) != SQLITE_OK)
        throw DbError::daSqlite(handle, SQLITE_ERROR);
    connessione->eseguiScript(QStringLiteral("PRAGMA cipher_page_size = %1;").arg(dimensionePagina));
    sqlite3_busy_timeout(handle, AttesaFileBloccatoMs);
    registraConfronti(handle);
    // Reading the schema proves the key: with a wrong key, a wrong page size or a foreign file this fails.
    connessione->prepara(QStringLiteral("SELECT count(*) FROM sqlite_master")).next();
    connessione->eseguiScript(QStringLiteral("PRAGMA foreign_keys = ON; PRAGMA cache_size = -%1;").arg(CachePagineKiB));
    struct stat stato{};
    if (::stat(nome.constData(), &stato) == 0) {
        connessione->m_dispositivo = stato.st_dev;
        connessione->m_inode = stato.st_ino;
    }
    return connessione;
}

Query Connection::prepara(const QString &sql)
{
    return Query(m_handle, sql);
}

int Connection::esegui(const QString &sql, std::initializer_list<Parametro> parametri)
{
    Query query = prepara(sql);
    query.bindTutti(parametri);
    return query.esegui();
}

void Connection::eseguiScript(const QString &sql)
{
    char *messaggio = nullptr;
    const int codice = sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, &messaggio);
    sqlite3_free(messaggio);
    if (codice != SQLITE_OK)
        throw DbError::daSqlite(m_handle, codice);
}

qint64 Connection::ultimoIdInserito() const
{
    return sqlite3_last_insert_rowid(m_handle);
}

bool Connection::inTransazione() const
{
    return sqlite3_get_autocommit(m_handle) == 0;
}

int Connection::dimensionePagina()
{
    auto query = prepara(QStringLiteral("PRAGMA cipher_page_size"));
    return query.next() ? int(query.intero(0)) : 0;
}

bool Connection::soloLettura() const
{
    if (sqlite3_db_readonly(m_handle, "main") == 1)
        return true;
    // SQLite writes its journal beside the file a link leads to.
    const QString reale = QFileInfo(m_percorso).canonicalFilePath();
    const QFileInfo cartella(QFileInfo(reale.isEmpty() ? m_percorso : reale).absolutePath());
    return !cartella.isWritable() || !cartella.isExecutable();
}

bool Connection::fileAlSuoPercorso() const
{
    struct stat stato{};
    const QByteArray nome = QFileInfo(m_percorso).absoluteFilePath().toUtf8();
    return ::stat(nome.constData(), &stato) == 0 && stato.st_dev == m_dispositivo && stato.st_ino == m_inode;
}

void Connection::esportaCifrato(const QString &destinazione, const QString &chiave)
{
    // The online backup API would write an unencrypted copy: export into a keyed attached file.
    // The connection may not create files, so the copy starts as an empty file: the caller's, or
    // one of our own.
    const QFileInfo esistente(destinazione);
    const bool delChiamante = esistente.exists();
    if (delChiamante && (!esistente.isFile() || esistente.size() > 0))
        throw DbError(SQLITE_CANTOPEN, QStringLiteral("Il file '%1' esiste già.").arg(destinazione));
    if (!delChiamante) {
        QFile vuoto(destinazione);
        if (!vuoto.open(QIODevice::WriteOnly))
            throw DbError(SQLITE_CANTOPEN, QStringLiteral("Impossibile creare il file '%1'.").arg(destinazione));
    }
    try {
        esegui(QStringLiteral("ATTACH DATABASE ? AS copia KEY ?"), {QFileInfo(destinazione).absoluteFilePath(), chiave});
        try {
            // A new file, written in one go: no journal and no flush at each step; it is made
            // durable once, whole, below.
            eseguiScript(QStringLiteral("PRAGMA copia.cipher_page_size = %1; PRAGMA copia.journal_mode = OFF;"
                                        " PRAGMA copia.synchronous = OFF;").arg(DimensionePagina));
            prepara(QStringLiteral("SELECT sqlcipher_export('copia')")).next();
            // The export leaves out the record of the upgrade steps the file has.
            qint64 livello = 0;
            {
                auto query = prepara(QStringLiteral("PRAGMA main.user_version"));
                if (query.next())
                    livello = query.intero(0);
            }
            eseguiScript(QStringLiteral("PRAGMA copia.user_version = %1;").arg(livello));
        } catch (...) {
            esegui(QStringLiteral("DETACH DATABASE copia"));
            throw;
        }
        esegui(QStringLiteral("DETACH DATABASE copia"));
        QFile copia(destinazione);
        if (!copia.open(QIODevice::ReadWrite) || ::fsync(copia.handle()) != 0)
            throw DbError(SQLITE_IOERR_FSYNC, QStringLiteral("Impossibile scrivere il file '%1'.").arg(destinazione));
    } catch (...) {
        // Never leave a half-written copy behind.
        if (delChiamante)
            QFile::resize(destinazione, 0);
        else
            QFile::remove(destinazione);
        throw;
    }
}

} // namespace db
