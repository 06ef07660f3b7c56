#include "platform/CartellaDiLavoro.h"

#include "platform/Errore.h"
#include "platform/ErroriFile.h"
#include "platform/NomiDatati.h"
#include "platform/NomiDelFile.h"
#include "platform/db/BloccoRecord.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QRandomGenerator>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char PrefissoCartella[] = ".quorvel-lavoro-";
constexpr int LettereCasuali = 8;
constexpr char NomeSegno[] = "segno";
// The mark while it is written: it takes its name only whole and held.
constexpr char NomeSegnoNuovo[] = "segno.nuovo";
// What ritira() takes from the folder, while it is looked at.
constexpr char NomeRitirato[] = "ritirato";
// The start of the name of a file the clearing keeps (nomeDaConservare).
constexpr char PrefissoDaConservare[] = "conserva.";
// The previous database as a restore left it in its work folder before files to keep were marked:
// kept under its own dated name, as the database's name is not known from it.
constexpr char PrecedenteSenzaSegno[] = "precedente.mdb";

bool stessoFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool stessoProprietario(int a, int b)
{
    struct stat sa{}, sb{};
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_uid == sb.st_uid;
}

bool stessoFileAperto(int a, int b)
{
    struct stat sa{}, sb{};
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && stessoFile(sa, sb);
}

// The folders whose work folders showed other modes than their maker gave them, not yet said.
struct CartelleNonRiservate
{
    QMutex mutex;
    QStringList daDire;
    QSet<QString> trovate;
};

CartelleNonRiservate &cartelleNonRiservate()
{
    static CartelleNonRiservate cartelle;
    return cartelle;
}

// The files kept from left folders, not yet said.
struct FileConservati
{
    QMutex mutex;
    QList<CartellaDiLavoro::FileConservato> daDire;
};

FileConservati &fileConservati()
{
    static FileConservati conservati;
    return conservati;
}

// `nome` in the folder open on `cartella` still names the file open on `fd`.
bool ancoraAlNome(int cartella, const char *nome, int fd)
{
    struct stat aperto{}, alNome{};
    return ::fstat(fd, &aperto) == 0 && ::fstatat(cartella, nome, &alNome, AT_SYMLINK_NOFOLLOW) == 0 &&
           stessoFile(aperto, alNome);
}

QByteArray nomeCasuale()
{
    static constexpr char lettere[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray nome(PrefissoCartella);
    for (int i = 0; i < LettereCasuali; ++i)
        nome += lettere[QRandomGenerator::global()->bounded(int(sizeof lettere - 1))];
    return nome;
}

bool nomeDiCartellaDiLavoro(const char *nome)
{
    const size_t prefisso = sizeof PrefissoCartella - 1;
    if (std::strncmp(nome, PrefissoCartella, prefisso) != 0 || std::strlen(nome) != prefisso + LettereCasuali)
        return false;
    for (const char *c = nome + prefisso; *c; ++c)
        if (!((*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9')))
            return false;
    return true;
}

// "computer\nprocess\n": who made the folder, for the file systems that keep no locks.
QByteArray autore()
{
    return QSysInfo::machineHostName().toUtf8() + '\n' + QByteArray::number(qint64(::getpid())) + '\n';
}

bool processoVivo(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

struct Autore
{
    QString computer;
    qint64 processo = 0;
};

// Who made the folder, as its mark names them; nothing when the file is no mark of the program's.
std::optional<Autore> autoreDi(int segno)
{
    char testo[512];
    const ssize_t letti = ::pread(segno, testo, sizeof testo, 0);
    const QList<QByteArray> righe = QByteArray(testo, int(std::max<ssize_t>(letti, 0))).split('\n');
    bool numero = false;
    const qint64 processo = righe.value(1).toLongLong(&numero);
    if (righe.size() != 3 || righe[0].isEmpty() || !numero || processo <= 0 || !righe[2].isEmpty())
        return std::nullopt;
    return Autore{QString::fromUtf8(righe[0]), processo};
}

// Where the file system keeps no locks: the maker is gone. Told only on the computer it ran on.
bool autoreFinito(const Autore &autore)
{
    return autore.computer == QSysInfo::machineHostName() && !processoVivo(autore.processo);
}

// Renames without replacing what has the name `a`; where the kernel or the file system cannot
// refuse to replace (each says so its own way), a second name, which never replaces one, then the
// first name gone. 0, or the errno.
int rinominaSenzaSostituire(int daCartella, const char *da, int aCartella, const char *a)
{
    if (::renameat2(daCartella, da, aCartella, a, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    if (::linkat(daCartella, da, aCartella, a, 0) != 0)
        return errno;
    ::unlinkat(daCartella, da, 0);
    return 0;
}

// A file of the work folder open on `fd` that its maker marked to keep (nomeDaConservare) and that
// has no other name: it takes the first free dated name of the file it stands for in `genitore`,
// the folder `cartella`. 0 when done, or when it is no such file; else the errno.
int conservaSeUnico(int genitore, const QString &cartella, int fd, const QByteArray &dentro)
{
    const QByteArray prefisso(PrefissoDaConservare);
    const bool marcato = dentro.startsWith(prefisso) && dentro.size() > prefisso.size();
    struct stat stato{};
    if ((!marcato && dentro != PrecedenteSenzaSegno) ||
        ::fstatat(fd, dentro.constData(), &stato, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(stato.st_mode) ||
        stato.st_nlink != 1)
        return 0;
    const QString nome = QFile::decodeName(marcato ? dentro.mid(prefisso.size()) : dentro);
    const QDateTime adesso = QDateTime::currentDateTime();
    for (int volta = 1;; ++volta) {
        const QString datato = nomeDatato(nome, adesso, volta);
        const int err = rinominaSenzaSostituire(fd, dentro.constData(), genitore, QFile::encodeName(datato).constData());
        if (err == EEXIST && volta < 1000)
            continue;
        if (err != 0)
            return err;
        ::fsync(genitore);
        const CartellaDiLavoro::FileConservato conservato{QDir(cartella).filePath(nome), QDir(cartella).filePath(datato)};
        qWarning("%s, left in a work folder, kept as %s", qUtf8Printable(conservato.file), qUtf8Printable(conservato.copia));
        FileConservati &conservati = fileConservati();
        const QMutexLocker chiuso(&conservati.mutex);
        conservati.daDire << conservato;
        return 0;
    }
}

// The folder open on `fd`, emptied, removed from `genitore` if `nome` still names it: 0, or the
// errno. (Emptied, it may go with another process's look at it first.)
int rimuoviSeAlNome(int genitore, const QByteArray &nome, int fd)
{
    if (!ancoraAlNome(genitore, nome.constData(), fd) || ::unlinkat(genitore, nome.constData(), AT_REMOVEDIR) == 0)
        return 0;
    return errno;
}

// Empties the folder open on `fd` and removes it from `genitore` while `nome` still names it,
// holding its mark, open on `segno`, until the folder is gone: a process that has just made a
// folder of that name, and takes the lock of its mark meanwhile, finds it held and makes another
// (had it the lock, it would lose its mark and its folder right after). Only what is in the folder
// that was looked at goes: never a name that another folder took meanwhile, except that folder
// itself when it is empty. Given `cartella`, the folder's place, it first puts there what its
// maker marked to keep (conservaSeUnico); where that cannot be done, it stays as it is.
void rimuoviCartella(int genitore, const QByteArray &nome, int fd, int &segno, const QString *cartella = nullptr)
{
    if (cartella)
        for (const QByteArray &dentro : nomiNellaCartella(fd))
            if (const int err = conservaSeUnico(genitore, *cartella, fd, dentro); err != 0) {
                qWarning("cannot keep %s of a work folder: %s; the folder stays", dentro.constData(), std::strerror(err));
                return;
            }
    for (const QByteArray &dentro : nomiNellaCartella(fd))
        if (dentro != NomeSegno && dentro != NomeSegnoNuovo && ::unlinkat(fd, dentro.constData(), 0) != 0)
            qWarning("cannot remove %s from a work folder: %s", dentro.constData(), std::strerror(errno));
    ::unlinkat(fd, NomeSegnoNuovo, 0);
    ::unlinkat(fd, NomeSegno, 0);
    int err = rimuoviSeAlNome(genitore, nome, fd);
    if (segno >= 0)
        ::close(segno);
    segno = -1;
    // A file system that keeps the name of a file removed while it is open (a network or
    // user-space one hides it under another name) lets the folder go only once the mark is closed.
    if (err == ENOTEMPTY || err == EEXIST || err == EBUSY)
        err = rimuoviSeAlNome(genitore, nome, fd);
    if (err != 0 && err != ENOENT)
        qWarning("cannot remove the work folder %s: %s", nome.constData(), std::strerror(err));
}

// A mark that names nobody, as a stop of the computer leaves one whose words were not yet on disk:
// nothing in it but zeros.
bool segnoVuoto(int segno)
{
    char testo[512];
    const ssize_t letti = ::pread(segno, testo, sizeof testo, 0);
    return letti >= 0 && std::all_of(testo, testo + letti, [](char c) { return c == 0; });
}

// Whether the mark open on `segno` (`completo`: under its own name) shows a folder left by a
// process now gone. Held from here on when it does, so that no other process takes it for a
// leftover too. Where the file system keeps locks, a mark nobody holds was left: one being written
// is held already, and so is one that names its maker; a stop of the computer may leave it naming
// nobody. One that says anything else is no mark of the program's.
bool segnoAbbandonato(int segno, bool completo)
{
    struct stat stato{};
    if (::fstat(segno, &stato) != 0 || !S_ISREG(stato.st_mode))
        return false;
    const int err = db::bloccaFileAperto(segno, F_WRLCK, 0, 0);
    const std::optional<Autore> autore = autoreDi(segno);
    if (err == 0)
        return autore.has_value() || segnoVuoto(segno) || !completo;
    return db::bloccoNonSupportato(err) && autore && autoreFinito(*autore);
}

// `propria`: the work folder this process just made there, whose owner is the one the file
// system gives this user's folders there (it may map every owner to one), and which is no leftover.
void rimuoviSeAbbandonata(int genitore, const QString &cartella, const QByteArray &nome, int propria)
{
    const int fd = ::openat(genitore, nome.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    if (stessoFileAperto(fd, propria)) {
        ::close(fd);
        return;
    }
    struct stat stato{};
    const std::vector<QByteArray> dentro = nomiNellaCartella(fd);
    const bool marcata = std::find(dentro.begin(), dentro.end(), QByteArray(NomeSegno)) != dentro.end();
    // A folder whose maker stopped before its mark took its name holds at most the mark being
    // written: nothing else of anyone's.
    const bool incompiuta = !marcata && (dentro.empty() || (dentro.size() == 1 && dentro[0] == NomeSegnoNuovo));
    // Another user's folder is theirs to remove; one neither marked nor so is no work folder.
    if (::fstat(fd, &stato) != 0 || !stessoProprietario(fd, propria) || (!marcata && !incompiuta)) {
        ::close(fd);
        return;
    }
    // An empty folder holds nothing to wait for, nor to lose: it goes while it is empty (its maker,
    // if it is just at work on it, makes another).
    if (dentro.empty()) {
        if (ancoraAlNome(genitore, nome.constData(), fd))
            ::unlinkat(genitore, nome.constData(), AT_REMOVEDIR);
        ::close(fd);
        return;
    }
    const char *nomeSegno = marcata ? NomeSegno : NomeSegnoNuovo;
    int segno = ::openat(fd, nomeSegno, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // Still what had the names when it was looked at.
    if (segno >= 0 && segnoAbbandonato(segno, marcata) && ancoraAlNome(fd, nomeSegno, segno) &&
        ancoraAlNome(genitore, nome.constData(), fd))
        rimuoviCartella(genitore, nome, fd, segno, &cartella);
    if (segno >= 0)
        ::close(segno);
    ::close(fd);
}

void rimuoviAbbandonateIn(int genitore, const QString &cartella, int propria)
{
    for (const QByteArray &nome : nomiNellaCartella(genitore))
        if (nomeDiCartellaDiLavoro(nome.constData()))
            rimuoviSeAbbandonata(genitore, cartella, nome, propria);
}

// Where the folder open on `cartella` lets only the owner of a file replace it (the sticky bit, as
// /tmp has), the owner of the file `nome` there when that is another user: whom the refusal to
// replace it is due to.
std::optional<uid_t> proprietarioAltrui(int cartella, const char *nome)
{
    struct stat stato{}, file{};
    if (::fstat(cartella, &stato) != 0 || !(stato.st_mode & S_ISVTX) ||
        ::fstatat(cartella, nome, &file, AT_SYMLINK_NOFOLLOW) != 0 || file.st_uid == ::geteuid())
        return std::nullopt;
    return file.st_uid;
}

[[noreturn]] void nonFatta(int err, const QString &cartella)
{
    qWarning("work folder in %s: %s", qUtf8Printable(cartella), std::strerror(err));
    throw errorifile::daErrno(err, false, cartella);
}

} // namespace

QString CartellaDiLavoro::prefisso()
{
    return QString::fromLatin1(PrefissoCartella);
}

void CartellaDiLavoro::rimuoviAbbandonate(const QString &cartella)
{
    // A folder of its own, made and removed, tells which folders there are this user's. Where none
    // can be made, nothing can be removed either.
    const CartellaDiLavoro propria(cartella, SoloPulizia{});
}

QString CartellaDiLavoro::nomeDaConservare(const QString &nome)
{
    return QString::fromLatin1(PrefissoDaConservare) + nome;
}

QList<CartellaDiLavoro::FileConservato> CartellaDiLavoro::conservatiDaDire()
{
    FileConservati &conservati = fileConservati();
    const QMutexLocker chiuso(&conservati.mutex);
    return std::exchange(conservati.daDire, {});
}

QStringList CartellaDiLavoro::nonRiservateDaDire()
{
    CartelleNonRiservate &cartelle = cartelleNonRiservate();
    const QMutexLocker chiuso(&cartelle.mutex);
    return std::exchange(cartelle.daDire, {});
}

CartellaDiLavoro::CartellaDiLavoro(const QString &cartella) : m_cartella(cartella)
{
    if (const int err = fai(); err != 0)
        nonFatta(err, cartella);
    if (!m_riservata) {
        qWarning("the work folder in %s cannot be kept to its maker: the file system keeps no modes",
                 qUtf8Printable(cartella));
        CartelleNonRiservate &cartelle = cartelleNonRiservate();
        const QMutexLocker chiuso(&cartelle.mutex);
        const QString assoluta = QFileInfo(cartella).absoluteFilePath();
        if (!cartelle.trovate.contains(assoluta)) {
            cartelle.trovate.insert(assoluta);
            cartelle.daDire << assoluta;
        }
    }
}

CartellaDiLavoro::CartellaDiLavoro(const QString &cartella, SoloPulizia) : m_cartella(cartella)
{
    fai();
}

int CartellaDiLavoro::fai()
{
    m_genitore = ::open(QFile::encodeName(m_cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_genitore < 0)
        return errno;
    int err = EEXIST;
    for (int tentativo = 0; tentativo < 100 && err == EEXIST; ++tentativo)
        err = prova();
    if (m_segno < 0) {
        ::close(m_genitore);
        m_genitore = -1;
        return err;
    }
    // Once its own is made: the owner it has is the one this user's folders have here.
    rimuoviAbbandonateIn(m_genitore, m_cartella, m_fd);
    return 0;
}

int CartellaDiLavoro::prova()
{
    const QByteArray nome = nomeCasuale();
    if (::mkdirat(m_genitore, nome.constData(), 0700) != 0)
        return errno;
    // What has the name now is the folder just made only if it is empty and this user's: else
    // another process is at work on the name, and another name is taken.
    const int fd = ::openat(m_genitore, nome.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err != EACCES)
            return EEXIST;
        // Made, but not to be opened (the umask took its owner's modes): not left behind.
        ::unlinkat(m_genitore, nome.constData(), AT_REMOVEDIR);
        return err;
    }
    if (!nomiNellaCartella(fd).empty()) {
        ::close(fd);
        return EEXIST;
    }
    // Only its maker may put names in it: said where the file system shows other modes (a share
    // without Unix permissions).
    struct stat modi{};
    m_riservata = ::fchmod(fd, 0700) == 0 && ::fstat(fd, &modi) == 0 && (modi.st_mode & 077) == 0;
    // The mark is written and held under a name of its own, and takes its name whole: a folder
    // whose mark is there is held by its maker, or was left by it.
    int segno = ::openat(fd, NomeSegnoNuovo, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    int err = segno < 0 ? errno : 0;
    // The folder belongs to whoever the mark, surely this process's, belongs to (where the file
    // system gives every file one owner, both have it): else another user's took the name.
    if (err == 0 && !stessoProprietario(fd, segno)) {
        ::close(segno);
        ::unlinkat(fd, NomeSegnoNuovo, 0);
        ::close(fd);
        return EEXIST;
    }
    if (err == 0) {
        const int blocco = db::bloccaFileAperto(segno, F_WRLCK, 0, 0);
        // Held by a process that found the folder unheld and is removing it: another is made.
        if (db::bloccoConteso(blocco))
            err = ENOENT;
        else if (blocco != 0 && !db::bloccoNonSupportato(blocco))
            err = blocco;
    }
    const QByteArray chi = autore();
    if (err == 0 && ::pwrite(segno, chi.constData(), size_t(chi.size()), 0) != chi.size())
        err = errno;
    // On disk before it takes its name: a stop of the computer never leaves a mark naming nobody.
    if (err == 0 && ::fsync(segno) != 0)
        err = errno;
    if (err == 0 && ::renameat(fd, NomeSegnoNuovo, fd, NomeSegno) != 0)
        err = errno;
    // Still what has the names: else the folder was taken away meanwhile.
    if (err == 0 && (!ancoraAlNome(m_genitore, nome.constData(), fd) || !ancoraAlNome(fd, NomeSegno, segno)))
        err = ENOENT;
    if (err != 0) {
        // Taken away from outside: another name is tried. Any other failure is the folder's.
        if (err != ENOENT)
            rimuoviCartella(m_genitore, nome, fd, segno);
        if (segno >= 0)
            ::close(segno);
        ::close(fd);
        return err == ENOENT ? EEXIST : err;
    }
    m_nome = QFile::decodeName(nome);
    m_fd = fd;
    m_segno = segno;
    return 0;
}

CartellaDiLavoro::~CartellaDiLavoro()
{
    if (m_fd < 0)
        return;
    // What its maker marked to keep and did not give up is kept as from a folder left behind: an
    // operation that failed half-way may have nothing else of it.
    rimuoviCartella(m_genitore, QFile::encodeName(m_nome), m_fd, m_segno, &m_cartella);
    // (still open where the folder had to stay: a later clearing finds it unheld)
    if (m_segno >= 0)
        ::close(m_segno);
    ::close(m_fd);
    ::close(m_genitore);
}

QString CartellaDiLavoro::percorso(const QString &nome) const
{
    return QStringLiteral("/proc/self/fd/%1/%2").arg(m_fd).arg(nome);
}

int CartellaDiLavoro::crea(const QString &nome, int flags, mode_t modo) const
{
    const int fd = ::openat(m_fd, QFile::encodeName(nome).constData(), flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            modo);
    if (fd < 0)
        nonFatta(errno, m_cartella);
    return fd;
}

bool CartellaDiLavoro::collega(int fd, const QString &nome) const
{
    const QByteArray aperto = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, aperto.constData(), m_fd, QFile::encodeName(nome).constData(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    const int err = errno;
    // No second names on this file system (or none more for this file).
    if (err == EPERM || err == EOPNOTSUPP || err == EMLINK || err == EXDEV)
        return false;
    nonFatta(err, m_cartella);
}

void CartellaDiLavoro::installa(const QString &nome, const QString &destinazione, bool sostituisci) const
{
    const QByteArray da = QFile::encodeName(nome), a = QFile::encodeName(destinazione);
    const int err = sostituisci ? (::renameat(m_fd, da.constData(), m_genitore, a.constData()) == 0 ? 0 : errno)
                                : rinominaSenzaSostituire(m_fd, da.constData(), m_genitore, a.constData());
    if (err == 0)
        return;
    if (err == EPERM || err == EACCES) {
        if (const std::optional<uid_t> altrui = proprietarioAltrui(m_genitore, a.constData())) {
            qWarning("%s in %s is another user's, who alone may replace it there", a.constData(), qUtf8Printable(m_cartella));
            throw Errore(Errore::AutorizzazioneNegata,
                         QStringLiteral("Autorizzazione negata: il file con questo nome appartiene all'utente %1, e "
                                        "nella cartella '%2' solo chi lo possiede può sostituirlo.")
                             .arg(errorifile::nomeUtente(*altrui), QDir::toNativeSeparators(m_cartella)));
        }
    }
    nonFatta(err, m_cartella);
}

void CartellaDiLavoro::rendiDurevole() const
{
    // A failure here leaves a whole file under one name or the other.
    ::fsync(m_genitore);
}

bool CartellaDiLavoro::riprendi(const QString &destinazione, int fd, const QString &nome) const
{
    // Taken into this folder first, where no one else puts a name: what is looked at there is
    // what stays, and what another put at the name meanwhile goes back to it.
    const QByteArray fuori = QFile::encodeName(destinazione), dentro = QFile::encodeName(nome);
    if (::renameat(m_genitore, fuori.constData(), m_fd, dentro.constData()) != 0)
        return false;
    if (ancoraAlNome(m_fd, dentro.constData(), fd))
        return true;
    if (const int err = rinominaSenzaSostituire(m_fd, dentro.constData(), m_genitore, fuori.constData()); err != 0)
        qWarning("cannot put %s back: %s", fuori.constData(), std::strerror(err));
    return false;
}

void CartellaDiLavoro::rimuovi(const QString &nome) const
{
    if (::unlinkat(m_fd, QFile::encodeName(nome).constData(), 0) != 0 && errno != ENOENT)
        qWarning("cannot remove %s from a work folder: %s", qUtf8Printable(nome), std::strerror(errno));
}

bool CartellaDiLavoro::ritira(const QString &destinazione, int fd) const
{
    const QString nome = QString::fromLatin1(NomeRitirato);
    if (!riprendi(destinazione, fd, nome) || ::unlinkat(m_fd, NomeRitirato, 0) != 0)
        return false;
    ::fsync(m_genitore);
    return true;
}
