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
// of its end, and the next one that works in the same folder removes it with whatever is in it. So
// is one whose maker was stopped before it was marked, which holds nothing but the mark being
// written. Another user's folder, and one that holds anything else without the mark, stay as they
// are: a folder is this user's when it has the owner the folder made by this process there has
// (a file system may show every file under one owner, or under another id than this user's).
//
// A folder that holds work its maker recorded as to be finished (a journal of an operation on a
// database, a file to keep: the names the operations declare with lasciaAlRecupero) is no
// leftover: neither a clearing nor its maker's end removes it while it holds that. It waits for the
// recovery that knows it, which takes it (prendiAbbandonate) once its maker is gone.
//
// Where the file system keeps no modes (a share without Unix permissions) the folder cannot be
// kept to its maker: other users of the share may read and rename what is in it. That is
// recorded, to be said to the user (nonRiservateDaDire).
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <vector>

class CartellaDiLavoro
{
public:
    // Made in `cartella`; then the work folders that processes now gone left there are removed.
    // Throws Errore, naming `cartella`, when it cannot be made.
    explicit CartellaDiLavoro(const QString &cartella);
    // Removes itself with whatever is still inside, unless it holds a name kept for the recovery
    // (lasciaAlRecupero): then it stays as it is, for the next start.
    ~CartellaDiLavoro();
    CartellaDiLavoro(const CartellaDiLavoro &) = delete;
    CartellaDiLavoro &operator=(const CartellaDiLavoro &) = delete;

    // The folder it was made in, as given.
    const QString &cartella() const { return m_cartella; }
    // A path to `nome` inside it that leads there through the descriptor held, for open(), QFile
    // and the database engine: never through a folder's name.
    QString percorso(const QString &nome) const;
    // Where `nome` inside it is, as the user finds it: through the folders' names, for a message.
    QString percorsoVisibile(const QString &nome) const;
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
    // The file `nome` inside it takes the name `nuovo` inside it, in place of what had it. Throws
    // Errore.
    void rinomina(const QString &nome, const QString &nuovo) const;
    // The names given by installa() made durable.
    void rendiDurevole() const;
    // The name `destinazione` in the folder it was made in comes back in here as `nome`, if it
    // names the file open on `fd` (one installed from here), or the file `inode` of that folder's
    // file system: it is moved in here first and looked at here, so that another file that took
    // the name meanwhile is put back, never taken. True when it came back.
    bool riprendi(const QString &destinazione, int fd, const QString &nome) const;
    bool riprendi(const QString &destinazione, ino_t inode, const QString &nome) const;
    // The same, and the name goes: true when it went.
    bool ritira(const QString &destinazione, int fd) const;
    bool ritira(const QString &destinazione, ino_t inode) const;
    // The name `nome` inside it goes: the file stays only under its other names, if it has any.
    void rimuovi(const QString &nome) const;

    // A small file `nome` inside it with `contenuto`, in place of what had that name: written whole
    // and on disk under another name first, then renamed, the rename made durable, and the
    // folder's own name too, so that a stop at any moment leaves the old content or the new one.
    // Throws Errore.
    void scriviDurevole(const QString &nome, const QByteArray &contenuto) const;
    // What the regular file `nome` inside it holds, if it is one of at most `massimo` bytes.
    std::optional<QByteArray> leggi(const QString &nome, qint64 massimo) const;
    // The names inside it, but for its mark.
    QStringList nomi() const;
    // A regular file at a name (links not followed): which file of its file system it is, and how
    // many names it has.
    struct FileAlNome
    {
        ino_t inode = 0;
        nlink_t nomi = 0;
    };
    std::optional<FileAlNome> fileDentro(const QString &nome) const;
    // The same at `nome` in the folder it was made in.
    std::optional<FileAlNome> fileAccanto(const QString &nome) const;

    // Removes from `cartella` the work folders of this user that processes now gone left there.
    static void rimuoviAbbandonate(const QString &cartella);
    // The folders where work folders were made since the last call that could not be kept to
    // their maker, each said once a run: for the user's warning.
    static QStringList nonRiservateDaDire();
    // The start of every work folder's name.
    static QString prefisso();

    // A name that, in a work folder, makes it wait for its recovery (see above): `daRecuperare`
    // tells, for each name inside a folder. Declared once by whoever makes such names, before any
    // folder is cleared.
    static void lasciaAlRecupero(bool (*daRecuperare)(const QByteArray &nome));
    // The work folders of this user in `cartella` that processes now gone left holding a name kept
    // for the recovery, each held from now on as this process's own (no other process takes it
    // meanwhile), for the recovery to finish their work: the same rules as for the folder made,
    // and removed at the end unless they still hold such a name. Where the folder cannot be
    // written, those whose owner is this user.
    static std::vector<std::unique_ptr<CartellaDiLavoro>> prendiAbbandonate(const QString &cartella);

    // For the programs that time an operation or stop it at its step (the interruption
    // harnesses): `osserva` is told every name installa() gives, with its full path, right before
    // the rename (`preso` false) and right after it took effect (`preso` true). Empty: no one.
    static void osservaNomiPresi(std::function<void(const QString &percorso, bool preso)> osserva);

private:
    struct SoloPulizia {};
    // Made only to clear the leftovers beside it; nothing said when it cannot be.
    CartellaDiLavoro(const QString &cartella, SoloPulizia);
    // A folder left behind, taken as this process's own: `genitore`, `fd` and `segno` (locked)
    // are its now.
    CartellaDiLavoro(const QString &cartella, const QByteArray &nome, int genitore, int fd, int segno);
    // riprendi(), the file taken in told by `eIlFile` (this folder, the name in it).
    bool riprendiSe(const QString &destinazione, const QString &nome, const std::function<bool(int, const char *)> &eIlFile) const;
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
