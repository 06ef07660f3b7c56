#pragma once
// A file written whole at a name, the user's (an export) or the program's own (the logo): the
// content goes into a new file beside it, which takes the name only once it is complete and on
// disk, so that what had the name stays until then, and a failure leaves it as it was. Never
// through a link at the name (controllaNomeDaScrivere): the rename puts the new file in the
// link's place, it never writes the file the link leads to.
#include <QFile>
#include <QString>

class FileNuovo
{
public:
    // Throws Errore when the name may not be written (a link, no regular file, the database in
    // use) or the new file cannot be made beside it.
    explicit FileNuovo(const QString &percorso);
    // Without conferma(), the new file goes and the name keeps what it had.
    ~FileNuovo();
    FileNuovo(const FileNuovo &) = delete;
    FileNuovo &operator=(const FileNuovo &) = delete;

    const QString &percorso() const { return m_percorso; }
    // Where the content is written.
    QIODevice &dispositivo() { return m_file; }
    // The content complete: the file takes the name, with the permissions of the file it
    // replaces (or those of a new file). Throws Errore.
    void conferma();

private:
    QString m_percorso;
    QString m_temporaneo;
    QFile m_file;
    bool m_confermato = false;
};
