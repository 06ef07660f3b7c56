#pragma once
// Work files held by the process that writes them. A work file carries a mark from its creation
// (db::segnaComeLavoro), so that only the program's own files are ever removed as leftovers, and
// its holder keeps a lock on it that ends with the process, also when it is killed, so that another
// process (another copy of the program, on this computer or on another one reaching the same
// folder) tells a file still being written from one that an operation cut short left behind, and
// removes only the latter.
#include <QString>
#include <sys/types.h>

namespace manutenzione {

// A new file at `percorso` (never through a link at that name), created with `flags` (O_WRONLY or
// O_RDWR) and `modo`, held by this process and marked as a work file: its descriptor, or -1 with
// errno (EEXIST when a file is already there, ELOOP when a link is).
int creaFileTenuto(const QString &percorso, int flags, mode_t modo);

// What is at a work file's name once rimuoviSeAbbandonato has looked.
struct Avanzo
{
    enum Stato {
        Nessuno,       // nothing there (any more)
        InUso,         // a running process holds it (its holder's mark, or any other lock on it)
        Collegamento,  // a symbolic link: neither followed nor removed
        DellUtente,    // no work file: unmarked, a folder, a database by any name, a file opened as one
        NonRimovibile, // left by an operation cut short, but this user cannot remove it
    };
    Stato stato = Nessuno;
    int errore = 0;        // NonRimovibile: why, as errno
    uid_t proprietario = 0; // NonRimovibile: the user it belongs to
};

// Removes the regular file at `percorso` when it carries a work file's mark and no running process
// holds it (where the file system keeps no locks: when the process its mark names is gone from this
// computer); an empty one too when nobody holds it, since a work file's maker may have been stopped
// before it marked it, and an empty file holds nothing to lose. Never `protetto`, the database in use, nor a database this process holds, whatever
// name they go by, nor a file that has been opened as a database. A file that cannot even be read
// here is left as it is (NonRimovibile): what it is cannot be told.
Avanzo rimuoviSeAbbandonato(const QString &percorso, const QString &protetto = {});

// A work file beside the database: created empty (one that an operation cut short left there is
// removed first) and held while this object lives; removed when it ends, unless consegnato().
class FileDiLavoro
{
public:
    // Throws Errore when the file cannot be created, when `percorso` is the database `database`
    // itself, when a running operation holds a file of that name (another copy of the program at
    // work in the same folder), when one left by an operation cut short cannot be removed, or when
    // what has the name is a link or no work file at all (the user's). The file has the
    // database's group and modes, so that whoever may use the database may tell it from one
    // still being written.
    FileDiLavoro(const QString &percorso, const QString &database);
    ~FileDiLavoro();
    FileDiLavoro(const FileDiLavoro &) = delete;
    FileDiLavoro &operator=(const FileDiLavoro &) = delete;

    const QString &percorso() const { return m_percorso; }

    // The file takes the owner and the group of `modello` (the database it is to replace), before
    // any work is done for it. Throws Errore when this user cannot give them to it: the file
    // would replace the database under another owner, and those who shared it could lose it.
    void prendiProprietarioDi(const QString &modello);
    // The file takes the permissions of `modello`.
    void permessiDi(const QString &modello);
    // The file has taken the database's place under its name: it is no longer a work file, and
    // loses the mark. Its descriptor is closed then, before the database is opened on it: closed
    // later, it would drop the locks the engine takes on the file.
    void consegnato();

private:
    QString m_percorso;
    int m_fd = -1;
};

} // namespace manutenzione
