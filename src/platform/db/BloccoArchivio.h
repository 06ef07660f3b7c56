#pragma once
// One copy of the program per database file. A copy claims the file itself (RivendicazioneFile),
// which every name of the file meets, and the lock file beside it (".dbqveuro.mdb.blocco"), held
// with a record lock on the whole file, which names the computer and the process of the copy
// holding it for the message of the copy it keeps out. The system releases both when the process
// ends, however it ends, and a shared folder's lock manager does the same for the other
// computers, so a copy that was killed leaves nothing that stops the next one.
#include "platform/db/RivendicazioneFile.h"

#include <QString>

namespace db {

class BloccoArchivio
{
public:
    enum class Accesso {
        // The lock file is held: no other copy can open the database.
        Esclusivo,
        // The lock file exists but cannot be written here: it is held shared, which keeps out
        // every copy that could write, and the database may only be read.
        Condiviso,
        // No lock file exists and none can be made (a folder that cannot be written), or the one
        // there cannot be read: the database may only be read.
        Nessuno,
    };

    // Claims the database at `percorsoDatabase`. Throws DbError: FileInesistente without a file
    // there; FileGiaAperto while another copy holds it; 75 when the lock file cannot be used (one
    // that is a link or another name of some file is refused, nothing written into it) or the
    // database cannot be read.
    explicit BloccoArchivio(const QString &percorsoDatabase);
    ~BloccoArchivio();
    BloccoArchivio(const BloccoArchivio &) = delete;
    BloccoArchivio &operator=(const BloccoArchivio &) = delete;

    Accesso accesso() const { return m_accesso; }
    bool consenteScrittura() const { return m_accesso == Accesso::Esclusivo && m_rivendicazione.perScrittura(); }
    // Why this copy may only read the database, in a sentence for the user; empty when it may write.
    const QString &motivoSoloLettura() const { return m_motivoSoloLettura; }
    const QString &percorsoBlocco() const { return m_percorsoBlocco; }
    // True while this claim is on the database at `percorsoDatabase`: the same file, whatever
    // happened to the lock file meanwhile.
    bool custodisce(const QString &percorsoDatabase) const;
    // The claimed file, for reading the database the program has open.
    const RivendicazioneFile &rivendicazione() const { return m_rivendicazione; }

    // A file about to take the database's place by a rename, claimed as the database is before it
    // does, so that no other copy can open it in between. Throws DbError.
    RivendicazioneFile rivendicaSostituto(const QString &nuovoFile) const;
    // The file claimed by `sostituto` has taken the database's place: the claim moves to it, and
    // the previous one is handed back (to be dropped once its file is no longer needed).
    RivendicazioneFile passaAlSostituto(RivendicazioneFile sostituto);

    // The lock file of a database: beside the file itself, symbolic links followed, so that every
    // name of one database leads to one lock file.
    static QString percorsoBloccoDi(const QString &percorsoDatabase);
    // The file at `percorso` (links followed) is a lock file this process holds.
    static bool bloccoTenutoQui(const QString &percorso);

private:
    int apriFileBlocco(short &tipo);

    QString m_percorsoDatabase;
    QString m_percorsoBlocco;
    Accesso m_accesso = Accesso::Nessuno;
    QString m_motivoSoloLettura;
    int m_fd = -1;
    dev_t m_dispositivoBlocco = 0;
    ino_t m_inodeBlocco = 0;
    RivendicazioneFile m_rivendicazione;
};

} // namespace db
