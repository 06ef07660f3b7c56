#pragma once
// A work file of an operation on the database (the backup's snapshot, the restore's decoded
// backup, the compaction's new file), made in a work folder of its own (CartellaDiLavoro) in the
// folder of the database or of the backup, and held while this object lives. It is read, written
// and checked only through what was made, never through a name in the shared folder, and it goes
// with this object unless it has taken the database's name (its work folder with the last of this
// object and the operation's record, GiornaleDiLavoro, which may outlast it).
#include "platform/CartellaDiLavoro.h"
#include "platform/Errore.h"

#include <QString>

#include <memory>

namespace manutenzione {

class FileDiLavoro
{
public:
    // An empty file `nome` in a new work folder in `cartella`. Throws Errore when it cannot be
    // made, naming `cartella` and why.
    FileDiLavoro(const QString &cartella, const QString &nome);
    ~FileDiLavoro();
    FileDiLavoro(const FileDiLavoro &) = delete;
    FileDiLavoro &operator=(const FileDiLavoro &) = delete;

    // A path that leads to the file made, for the database engine and QFile.
    QString percorso() const { return m_lavoro->percorso(m_nome); }
    // Its name in its work folder.
    const QString &nome() const { return m_nome; }
    // The file made, open for reading and writing.
    int descrittore() const { return m_fd; }
    // The folder it was made in, for the messages.
    const QString &cartella() const { return m_lavoro->cartella(); }
    // Its work folder, for the other files of the operation; shared with what must keep it while
    // it lives (the operation's record), which it outlasts.
    const CartellaDiLavoro &lavoro() const { return *m_lavoro; }
    std::shared_ptr<const CartellaDiLavoro> lavoroCondiviso() const { return m_lavoro; }

    // The file takes the owner and the group of the file open on `modello` (the database it is to
    // replace, named `nome` in the message), before any work is done for it. Throws Errore when
    // this user cannot give them to it: the file would replace the database under another owner,
    // and those who shared it could lose it. The message tells who could: the owner, or this user
    // once in the file's group.
    void prendiProprietarioDi(int modello, const QString &nome);
    // The file takes the permissions of the file open on `modello`, less the set-user-ID,
    // set-group-ID and sticky bits, which no file the program makes has.
    void permessiDi(int modello);
    // `errore`, raised while the engine or the claim worked on the files of the work folder, with
    // the user's file `nome` said where it named one of them by the path only the program uses.
    Errore perIlFile(const Errore &errore, const QString &nome) const;
    // The file takes the name `destinazione` in the folder it was made in, replacing what has it:
    // it is no work file any more (lavoro().rendiDurevole() makes the name durable). Its descriptor
    // is closed before, so that closing it later does not drop the locks the engine takes on the
    // file. Throws Errore.
    void installa(const QString &destinazione);

private:
    std::shared_ptr<CartellaDiLavoro> m_lavoro;
    QString m_nome;
    int m_fd = -1;
};

} // namespace manutenzione
