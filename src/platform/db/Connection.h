#pragma once
// The one connection to the program's encrypted database file.
#include "platform/db/Query.h"

#include <QString>
#include <initializer_list>
#include <memory>

struct sqlite3;

namespace db {

class Connection
{
public:
    // Size of the encrypted pages of new files; files made before have the smaller one, and both open.
    static constexpr int DimensionePagina = 4096;
    static constexpr int DimensionePaginaPrecedente = 1024;
    // Pages kept in memory, in KiB: room for the large tables read in full.
    static constexpr int CachePagineKiB = 65536;

    enum class Accesso { LetturaScrittura, SoloLettura };

    // Opens an existing file with its key. Never creates a file: a missing file, a file that is
    // not a database and a wrong key all throw DbError. A file that cannot be written opens for
    // reading whatever `accesso` asks.
    static std::unique_ptr<Connection> apri(const QString &percorso, const QString &chiave,
                                            Accesso accesso = Accesso::LetturaScrittura);
    // Creates a new, empty encrypted file (for the build's starter database, tools and tests).
    static std::unique_ptr<Connection> creaNuovo(const QString &percorso, const QString &chiave,
                                                 int dimensionePagina = DimensionePagina);

    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    const QString &percorso() const { return m_percorso; }

    Query prepara(const QString &sql);
    // Runs one statement without rows, with its parameters; returns the rows it changed.
    int esegui(const QString &sql, std::initializer_list<Parametro> parametri = {});
    // Runs a script of several statements without parameters (schema files).
    void eseguiScript(const QString &sql);
    qint64 ultimoIdInserito() const;
    bool inTransazione() const;
    int dimensionePagina();
    // True when nothing can be saved: the file was opened read-only, or its folder, where SQLite
    // writes its journal beside the file, cannot be written.
    bool soloLettura() const;
    // False once the path names another file than the one opened (replaced or removed by another
    // program): the connection still works on the file it opened, which has no name any more.
    bool fileAlSuoPercorso() const;

    // Writes an encrypted copy of the whole database to a new file, or to an empty one the caller
    // made for it, keyed with `chiave`.
    void esportaCifrato(const QString &destinazione, const QString &chiave);

    sqlite3 *handle() const { return m_handle; }

private:
    Connection(sqlite3 *handle, QString percorso);
    static std::unique_ptr<Connection> collega(const QString &percorso, const QString &chiave, int flags,
                                               int dimensionePagina);

    sqlite3 *m_handle;
    QString m_percorso;
    // Device and inode of the file opened.
    quint64 m_dispositivo = 0;
    quint64 m_inode = 0;
};

} // namespace db
