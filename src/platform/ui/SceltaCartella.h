#pragma once
// The drive, folder and file lists of a window, over the file system. The drives are the file
// system's roots and mounted volumes, after the user's home folder, which stands first for the
// program's usual drive; the folder list shows the folders of the chosen drive; the file list
// the files of a folder that match its patterns.
#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QFileSystemModel;
class QListView;
class QTreeView;

namespace ui {

class SceltaCartella : public QObject
{
    Q_OBJECT
public:
    // `file` may be null (no file list).
    SceltaCartella(QComboBox *unita, QTreeView *cartelle, QListView *file, const QStringList &modelli, QObject *genitore);

    // The drive the lists start from: the user's home folder.
    static QString unitaPredefinita();

    // The root of the chosen drive.
    QString unita() const;
    // Chooses the drive with that root (added to the list when missing); changing it emits unitaCambiata.
    void scegliUnita(const QString &radice);

    // Shows the folders under `percorso` with none chosen, which makes it the folder list's path;
    // false, with nothing changed, when it cannot be read. A new path emits cartellaCambiata.
    bool mostraCartelle(const QString &percorso);
    // The chosen folder, or the path shown when none is chosen.
    QString cartella() const;
    // The files of `percorso` in the file list; false, with nothing changed, when it cannot be read.
    bool mostraFile(const QString &percorso);
    QString cartellaFile() const { return m_cartellaFile; }
    // The name of the file clicked in the file list, or empty.
    QString fileScelto() const;

    static bool leggibile(const QString &percorso);

signals:
    void unitaCambiata();
    void cartellaCambiata();
    void fileCliccato();

private:
    void riempiUnita();

    QComboBox *m_unita;
    QTreeView *m_cartelle;
    QListView *m_file;
    QFileSystemModel *m_modelloCartelle;
    QFileSystemModel *m_modelloFile = nullptr;
    QString m_radice;
    QString m_cartellaFile;
};

} // namespace ui
