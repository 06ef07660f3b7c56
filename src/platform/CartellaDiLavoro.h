#pragma once
// A folder of the program's own, made inside the folder where files are to be written (beside the
// database, in the backup's folder, in an export's folder), in which work files are made, written,
// read and checked before one of them takes its name in that folder. Only its maker may put,
// rename or remove names inside it, and every access goes through the folder that was made (the
// descriptor held, which the paths of percorso() reach whatever names the folders have), never
// through its name: nothing anyone does to the shared folder's names meanwhile can make the
// program read, write, check or install another file than the one it made.
//
// It carries a mark from its making: a file inside it that names the maker's computer and
// process, which the maker keeps locked while it lives (where the file system keeps no locks, the
// process it names tells). A marked folder that nobody holds was left by a process stopped short
// of its end, and the next one that works in the same folder removes it with whatever is in it,
// but for a file its maker marked to keep (nomeDaConservare) that has no other name: that takes a
// dated name beside the folder, to be said to the user (conservatiDaDire). So is one whose maker
// was stopped before it was marked, which holds nothing but the mark being written. Another user's folder, and one that holds anything else without the mark, stay as they
// are: a folder is this user's when it has the owner the folder made by this process there has
// (a file system may show every file under one owner, or under another id than this user's).
//
// Where the file system keeps no modes (a share without Unix permissions) the folder cannot be
// kept to its maker: other users of the share may read and rename what is in it. That is
// recorded, to be said to the user (nonRiservateDaDire).
#include <QList>
#include <QString>
#include <QStringList>
#include <sys/types.h>

class CartellaDiLavoro
{
public:
    // Made in `cartella`; then the work folders that processes now gone left there are removed.
    // Throws Errore, naming `cartella`, when it cannot be made.
    explicit CartellaDiLavoro(const QString &cartella);
    // Removes itself with whatever is still inside, but for a file marked to keep
    // (nomeDaConservare) that has no other name: that goes beside it, as from a folder left behind.
    ~CartellaDiLavoro();
    CartellaDiLavoro(const CartellaDiLavoro &) = delete;
    CartellaDiLavoro &operator=(const CartellaDiLavoro &) = delete;

    // The folder it was made in, as given.
    const QString &cartella() const { return m_cartella; }
    // A path to `nome` inside it that leads there through the descriptor held, for open(), QFile
    // and the database engine: never through a folder's name.
    QString percorso(const QString &nome) const;
    // A new file `nome` inside it, opened with `flags` (O_WRONLY or O_RDWR) and `modo`: its
    // descriptor, the caller's to close. Throws Errore.
    int crea(const QString &nome, int flags, mode_t modo) const;
    // A second name `nome` inside it for the file open on `fd`: false, with nothing made, where the
    // file system has no second names. Throws Errore on any other failure.
    bool collega(int fd, const QString &nome) const;
    // The file `nome` takes the name `destinazione` in the folder it was made in. What has that
    // name is replaced (a link there is replaced, never followed), unless `sostituisci` is false:
    // then a name taken meanwhile is an error. Throws Errore naming the folder (and, where only its
    // owner may replace the file at the name, whose it is).
    void installa(const QString &nome, const QString &destinazione, bool sostituisci = true) const;
    // The names given by installa() made durable.
    void rendiDurevole() const;
    // The name `destinazione` in the folder it was made in comes back in here as `nome`, if it
    // names the file open on `fd` (one installed from here): it is moved in here first and looked
    // at here, so that another file that took the name meanwhile is put back, never taken. True
    // when it came back.
    bool riprendi(const QString &destinazione, int fd, const QString &nome) const;
    // The same, and the name goes: true when it went.
    bool ritira(const QString &destinazione, int fd) const;
    // The name `nome` inside it goes: the file stays only under its other names, if it has any.
    void rimuovi(const QString &nome) const;

    // Removes from `cartella` the work folders of this user that processes now gone left there.
    static void rimuoviAbbandonate(const QString &cartella);
    // The folders where work folders were made since the last call that could not be kept to
    // their maker, each said once a run: for the user's warning.
    static QStringList nonRiservateDaDire();
    // The start of every work folder's name.
    static QString prefisso();

    // The name in a work folder of a file not to be lost with the folder, which stands for the
    // file `nome` beside it (the previous database while the new one takes its name): where the
    // folder is left behind, the clearing puts it beside, as the first free dated copy of `nome`
    // (nomeDatato), unless it has another name still.
    static QString nomeDaConservare(const QString &nome);
    // A file the clearing kept so: the file it stood for and the dated copy it became, full paths.
    struct FileConservato
    {
        QString file;
        QString copia;
    };
    // The files kept since the last call, each said once: for the user's message.
    static QList<FileConservato> conservatiDaDire();

private:
    struct SoloPulizia {};
    // Made only to clear the leftovers beside it; nothing said when it cannot be.
    CartellaDiLavoro(const QString &cartella, SoloPulizia);
    // Made, then the leftovers of the folder removed: 0, or the errno that stopped it.
    int fai();
    // One attempt at making it: 0, or the errno that stopped it (EEXIST: try another name).
    int prova();

    QString m_cartella;
    QString m_nome;
    int m_genitore = -1;
    int m_fd = -1;
    int m_segno = -1;
    bool m_riservata = true;
};
