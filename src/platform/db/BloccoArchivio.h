#pragma once
// One copy of the program per database file. A copy claims the file through a lock file beside it
// (".dbqveuro.mdb.blocco"), held with a record lock on the whole file: the system releases it when
// the process ends, however it ends, and a shared folder's lock manager does the same for the
// other computers, so a copy that was killed leaves nothing that stops the next one. The file
// itself stays; it names the computer and the process of the copy holding it.
#include <QString>

namespace db {

class BloccoArchivio
{
public:
    enum class Accesso {
        // No other copy can open the database.
        Esclusivo,
        // The lock file exists but cannot be written here: it is held shared, which keeps out
        // every copy that could write, and the database may only be read.
        Condiviso,
        // No lock file exists and none can be made (a folder that cannot be written): the
        // database may only be read.
        Nessuno,
    };

    // Claims the database at `percorsoDatabase`. Throws DbError: FileInesistente without a file
    // there; FileGiaAperto while another copy holds it; 75 when the lock file cannot be used.
    explicit BloccoArchivio(const QString &percorsoDatabase);
    ~BloccoArchivio();
    BloccoArchivio(const BloccoArchivio &) = delete;
    BloccoArchivio &operator=(const BloccoArchivio &) = delete;

    Accesso accesso() const { return m_accesso; }
    bool consenteScrittura() const { return m_accesso == Accesso::Esclusivo; }
    const QString &percorsoBlocco() const { return m_percorsoBlocco; }
    // True while this claim is on the database at `percorsoDatabase` and the lock file at its name
    // is still the one it holds (not removed or replaced meanwhile).
    bool custodisce(const QString &percorsoDatabase) const;

    // The lock file of a database: beside the file itself, symbolic links followed, so that every
    // name of one database leads to one lock file.
    static QString percorsoBloccoDi(const QString &percorsoDatabase);

private:
    QString m_database;
    QString m_percorsoBlocco;
    Accesso m_accesso = Accesso::Nessuno;
    int m_fd = -1;
};

} // namespace db
