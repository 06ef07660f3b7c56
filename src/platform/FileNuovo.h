#pragma once
// A file written whole at a name: the user's (an export, a backup) or the program's own (the logo). Every file the program writes in a folder is written
// so: the content goes into a new file in a work folder of its own inside that folder
// (CartellaDiLavoro), which takes the name only once it is complete and on disk, so that what had
// the name stays until then and a failure leaves it as it was; a process stopped meanwhile leaves
// only its work folder, which the next one that writes there removes. Never through a link at the
// name (controllaNomeDaScrivere): the new file takes the link's place, it never writes the file
// the link leads to.
#include "platform/Errore.h"
#include "platform/FileDaScrivere.h"

#include <QIODevice>
#include <QString>
#include <memory>

class CartellaDiLavoro;

class FileNuovo
{
public:
    enum class Nome {
        Utente,    // chosen by the user
        Programma, // the program's own
    };

    // Throws Errore when the name may not be written (a link, no regular file, the database in
    // use) or the new file cannot be made.
    explicit FileNuovo(const QString &percorso, Nome nome = Nome::Utente);
    // Without conferma(), the new file goes and the name keeps what it had.
    ~FileNuovo();
    FileNuovo(const FileNuovo &) = delete;
    FileNuovo &operator=(const FileNuovo &) = delete;

    // Where the file goes.
    const QString &percorso() const { return m_percorso; }
    // Where the content is written, unbuffered: a write that fails is told by conferma().
    QIODevice &dispositivo();
    // The same for a writer that keeps its own buffer: the caller reports its own failures.
    int descrittore() const { return m_fd; }
    // The content complete: the file takes the name, with the permissions of the file it
    // replaces if that is this user's (never its set-ID and sticky bits), or those of a new file.
    // Throws Errore, naming the file and why.
    void conferma();
    // What a failure `err` of the writing is, as conferma() says it.
    Errore errore(int err) const;
    // The errno of the first write into dispositivo() that failed; 0 while none has.
    int erroreDiScrittura() const;

private:
    class Dispositivo;

    QString m_percorso;
    Nome m_nome;
    std::unique_ptr<CartellaDiLavoro> m_lavoro;
    std::unique_ptr<Dispositivo> m_dispositivo;
    int m_fd = -1;
};
