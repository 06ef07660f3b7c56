#include "platform/CartellaDiLavoro.h"

#include "platform/Errore.h"
#include "platform/ErroriFile.h"
#include "platform/NomiDelFile.h"
#include "platform/db/BloccoRecord.h"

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
// What scriviDurevole() writes before it takes its name.
constexpr char SuffissoInScrittura[] = ".nuovo";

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

// What tells the names that make a folder wait for its recovery.
struct NomiDaRecuperare
{
    QMutex mutex;
    std::vector<bool (*)(const QByteArray &)> criteri;
};

NomiDaRecuperare &nomiDaRecuperare()
{
    static NomiDaRecuperare nomi;
    return nomi;
}

// The folder open on `fd` holds work its maker recorded as to be finished.
bool daRecuperare(int fd)
{
    NomiDaRecuperare &nomi = nomiDaRecuperare();
    const QMutexLocker chiuso(&nomi.mutex);
    if (nomi.criteri.empty())
        return false;
    for (const QByteArray &nome : nomiNellaCartella(fd))
        for (const auto criterio : nomi.criteri)
            if (criterio(nome))
                return true;
    return false;
}

// Who watches the names installa() gives (osservaNomiPresi).
std::function<void(const QString &, bool)> &osservatoreNomi()
{
    static std::function<void(const QString &, bool)> osserva;
    return osserva;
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
// itself when it is empty.
void rimuoviCartella(int genitore, const QByteArray &nome, int fd, int &segno)
{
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

// The owner this user's work folders have in a folder: that of the one this process made there
// (a file system may map every owner to one), or where it could make none, this user.
struct ProprietarioDelleCartelle
{
    int propria = -1; // the folder this process made there, which is no leftover

    bool diQuestoUtente(int fd) const
    {
        if (propria >= 0)
            return stessoProprietario(fd, propria);
        struct stat stato{};
        return ::fstat(fd, &stato) == 0 && stato.st_uid == ::geteuid();
    }
};

// The work folder `nome` in `genitore`, open, if it is one of this user's that is no folder made
// by this process: its descriptor, the caller's to close; with `marcata`, whether it carries its
// mark, and `incompiuta` when its maker stopped before the mark took its name. -1 otherwise.
int apriCartellaDiLavoro(int genitore, const QByteArray &nome, const ProprietarioDelleCartelle &proprietario,
                         bool &marcata, bool &incompiuta, bool &vuota)
{
    const int fd = ::openat(genitore, nome.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (proprietario.propria >= 0 && stessoFileAperto(fd, proprietario.propria)) {
        ::close(fd);
        return -1;
    }
    const std::vector<QByteArray> dentro = nomiNellaCartella(fd);
    marcata = std::find(dentro.begin(), dentro.end(), QByteArray(NomeSegno)) != dentro.end();
    // A folder whose maker stopped before its mark took its name holds at most the mark being
    // written: nothing else of anyone's.
    incompiuta = !marcata && (dentro.empty() || (dentro.size() == 1 && dentro[0] == NomeSegnoNuovo));
    vuota = dentro.empty();
    // Another user's folder is theirs to remove; one neither marked nor so is no work folder.
    if (!proprietario.diQuestoUtente(fd) || (!marcata && !incompiuta)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void rimuoviSeAbbandonata(int genitore, const QByteArray &nome, const ProprietarioDelleCartelle &proprietario)
{
    bool marcata = false, incompiuta = false, vuota = false;
    const int fd = apriCartellaDiLavoro(genitore, nome, proprietario, marcata, incompiuta, vuota);
    if (fd < 0)
        return;
    // Work its maker recorded as to be finished waits for the recovery that knows it.
    if (daRecuperare(fd)) {
        ::close(fd);
        return;
    }
    // An empty folder holds nothing to wait for, nor to lose: it goes while it is empty (its maker,
    // if it is just at work on it, makes another).
    if (vuota) {
        if (ancoraAlNome(genitore, nome.constData(), fd))
            ::unlinkat(genitore, nome.constData(), AT_REMOVEDIR);
        ::close(fd);
        return;
    }
    const char *nomeSegno = marcata ? NomeSegno : NomeSegnoNuovo;
    int segno = ::openat(fd, nomeSegno, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // Still what had the names when it was looked at.
    // (held now: what it holds is looked at again, as its maker may have recorded work since)
    if (segno >= 0 && segnoAbbandonato(segno, marcata) && ancoraAlNome(fd, nomeSegno, segno) &&
        ancoraAlNome(genitore, nome.constData(), fd) && !daRecuperare(fd))
        rimuoviCartella(genitore, nome, fd, segno);
    if (segno >= 0)
        ::close(segno);
    ::close(fd);
}

void rimuoviAbbandonateIn(int genitore, const ProprietarioDelleCartelle &proprietario)
{
    for (const QByteArray &nome : nomiNellaCartella(genitore))
        if (nomeDiCartellaDiLavoro(nome.constData()))
            rimuoviSeAbbandonata(genitore, nome, proprietario);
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

void CartellaDiLavoro::lasciaAlRecupero(bool (*daRecuperare)(const QByteArray &nome))
{
    NomiDaRecuperare &nomi = nomiDaRecuperare();
    const QMutexLocker chiuso(&nomi.mutex);
    if (std::find(nomi.criteri.begin(), nomi.criteri.end(), daRecuperare) == nomi.criteri.end())
        nomi.criteri.push_back(daRecuperare);
}

void CartellaDiLavoro::osservaNomiPresi(std::function<void(const QString &percorso, bool preso)> osserva)
{
    osservatoreNomi() = std::move(osserva);
}

std::vector<std::unique_ptr<CartellaDiLavoro>> CartellaDiLavoro::prendiAbbandonate(const QString &cartella)
{
    std::vector<std::unique_ptr<CartellaDiLavoro>> prese;
    // A folder of its own tells the owner of this user's folders there (and clears the leftovers
    // that wait for nothing); where none can be made, the folders of this user's id are looked at.
    const CartellaDiLavoro propria(cartella, SoloPulizia{});
    const int genitore =
        propria.m_genitore >= 0 ? ::dup(propria.m_genitore)
                                : ::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (genitore < 0)
        return prese;
    const ProprietarioDelleCartelle proprietario{propria.m_fd};
    for (const QByteArray &nome : nomiNellaCartella(genitore)) {
        bool marcata = false, incompiuta = false, vuota = false;
        if (!nomeDiCartellaDiLavoro(nome.constData()))
            continue;
        const int fd = apriCartellaDiLavoro(genitore, nome, proprietario, marcata, incompiuta, vuota);
        if (fd < 0)
            continue;
        int segno = marcata ? ::openat(fd, NomeSegno, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1;
        if (segno >= 0 && daRecuperare(fd) && segnoAbbandonato(segno, true) && ancoraAlNome(fd, NomeSegno, segno) &&
            ancoraAlNome(genitore, nome.constData(), fd)) {
            prese.push_back(std::unique_ptr<CartellaDiLavoro>(
                new CartellaDiLavoro(cartella, nome, ::dup(genitore), fd, segno)));
            continue;
        }
        if (segno >= 0)
            ::close(segno);
        ::close(fd);
    }
    ::close(genitore);
    return prese;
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

CartellaDiLavoro::CartellaDiLavoro(const QString &cartella, const QByteArray &nome, int genitore, int fd, int segno)
    : m_cartella(cartella), m_nome(QFile::decodeName(nome)), m_genitore(genitore), m_fd(fd), m_segno(segno)
{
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
    rimuoviAbbandonateIn(m_genitore, ProprietarioDelleCartelle{m_fd});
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
    if (m_fd < 0) {
        if (m_genitore >= 0)
            ::close(m_genitore);
        return;
    }
    // Work recorded as to be finished stays for the next start, which finds it unheld.
    if (!daRecuperare(m_fd))
        rimuoviCartella(m_genitore, QFile::encodeName(m_nome), m_fd, m_segno);
    if (m_segno >= 0)
        ::close(m_segno);
    ::close(m_fd);
    ::close(m_genitore);
}

QString CartellaDiLavoro::percorso(const QString &nome) const
{
    return QStringLiteral("/proc/self/fd/%1/%2").arg(m_fd).arg(nome);
}

QString CartellaDiLavoro::percorsoVisibile(const QString &nome) const
{
    return QDir(m_cartella).filePath(m_nome + QLatin1Char('/') + nome);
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
    const auto &osserva = osservatoreNomi();
    if (osserva)
        osserva(QDir(m_cartella).filePath(destinazione), false);
    const int err = sostituisci ? (::renameat(m_fd, da.constData(), m_genitore, a.constData()) == 0 ? 0 : errno)
                                : rinominaSenzaSostituire(m_fd, da.constData(), m_genitore, a.constData());
    if (err == 0) {
        if (osserva)
            osserva(QDir(m_cartella).filePath(destinazione), true);
        return;
    }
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

void CartellaDiLavoro::rinomina(const QString &nome, const QString &nuovo) const
{
    if (::renameat(m_fd, QFile::encodeName(nome).constData(), m_fd, QFile::encodeName(nuovo).constData()) != 0)
        nonFatta(errno, m_cartella);
    ::fsync(m_fd);
}

void CartellaDiLavoro::rendiDurevole() const
{
    // A failure here leaves a whole file under one name or the other.
    ::fsync(m_genitore);
}

bool CartellaDiLavoro::riprendiSe(const QString &destinazione, const QString &nome,
                                  const std::function<bool(int, const char *)> &eIlFile) const
{
    // Taken into this folder first, where no one else puts a name: what is looked at there is
    // what stays, and what another put at the name meanwhile goes back to it.
    const QByteArray fuori = QFile::encodeName(destinazione), dentro = QFile::encodeName(nome);
    if (::renameat(m_genitore, fuori.constData(), m_fd, dentro.constData()) != 0)
        return false;
    if (eIlFile(m_fd, dentro.constData()))
        return true;
    if (const int err = rinominaSenzaSostituire(m_fd, dentro.constData(), m_genitore, fuori.constData()); err != 0)
        qWarning("cannot put %s back: %s", fuori.constData(), std::strerror(err));
    return false;
}

bool CartellaDiLavoro::riprendi(const QString &destinazione, int fd, const QString &nome) const
{
    return riprendiSe(destinazione, nome, [fd](int cartella, const char *dentro) { return ancoraAlNome(cartella, dentro, fd); });
}

bool CartellaDiLavoro::riprendi(const QString &destinazione, ino_t inode, const QString &nome) const
{
    return riprendiSe(destinazione, nome, [inode](int cartella, const char *dentro) {
        struct stat alNome{};
        return ::fstatat(cartella, dentro, &alNome, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(alNome.st_mode) &&
               alNome.st_ino == inode;
    });
}

void CartellaDiLavoro::rimuovi(const QString &nome) const
{
    if (::unlinkat(m_fd, QFile::encodeName(nome).constData(), 0) != 0 && errno != ENOENT)
        qWarning("cannot remove %s from a work folder: %s", qUtf8Printable(nome), std::strerror(errno));
}

bool CartellaDiLavoro::ritira(const QString &destinazione, int fd) const
{
    struct stat aperto{};
    return ::fstat(fd, &aperto) == 0 && ritira(destinazione, aperto.st_ino);
}

bool CartellaDiLavoro::ritira(const QString &destinazione, ino_t inode) const
{
    const QString nome = QString::fromLatin1(NomeRitirato);
    if (!riprendi(destinazione, inode, nome) || ::unlinkat(m_fd, NomeRitirato, 0) != 0)
        return false;
    ::fsync(m_genitore);
    return true;
}

void CartellaDiLavoro::scriviDurevole(const QString &nome, const QByteArray &contenuto) const
{
    const QByteArray finale = QFile::encodeName(nome), inScrittura = finale + SuffissoInScrittura;
    ::unlinkat(m_fd, inScrittura.constData(), 0);
    const int fd = crea(QFile::decodeName(inScrittura), O_WRONLY, 0600);
    int err = ::write(fd, contenuto.constData(), size_t(contenuto.size())) == contenuto.size() ? 0 : (errno ? errno : ENOSPC);
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && ::renameat(m_fd, inScrittura.constData(), m_fd, finale.constData()) != 0)
        err = errno;
    // The rename on disk, and the folder's own name, made before this record.
    if (err == 0 && (::fsync(m_fd) != 0 || ::fsync(m_genitore) != 0))
        err = errno;
    if (err != 0) {
        ::unlinkat(m_fd, inScrittura.constData(), 0);
        nonFatta(err, m_cartella);
    }
}

std::optional<QByteArray> CartellaDiLavoro::leggi(const QString &nome, qint64 massimo) const
{
    const int fd = ::openat(m_fd, QFile::encodeName(nome).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat stato{};
    std::optional<QByteArray> letto;
    if (::fstat(fd, &stato) == 0 && S_ISREG(stato.st_mode) && stato.st_size <= massimo) {
        QByteArray contenuto(qsizetype(stato.st_size), Qt::Uninitialized);
        if (::pread(fd, contenuto.data(), size_t(contenuto.size()), 0) == contenuto.size())
            letto = contenuto;
    }
    ::close(fd);
    return letto;
}

QStringList CartellaDiLavoro::nomi() const
{
    QStringList nomi;
    for (const QByteArray &nome : nomiNellaCartella(m_fd))
        if (nome != NomeSegno && nome != NomeSegnoNuovo)
            nomi << QFile::decodeName(nome);
    return nomi;
}

namespace {

std::optional<CartellaDiLavoro::FileAlNome> fileAlNomeIn(int cartella, const QString &nome)
{
    struct stat stato{};
    if (::fstatat(cartella, QFile::encodeName(nome).constData(), &stato, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(stato.st_mode))
        return std::nullopt;
    return CartellaDiLavoro::FileAlNome{stato.st_ino, stato.st_nlink};
}

} // namespace

std::optional<CartellaDiLavoro::FileAlNome> CartellaDiLavoro::fileDentro(const QString &nome) const
{
    return fileAlNomeIn(m_fd, nome);
}

std::optional<CartellaDiLavoro::FileAlNome> CartellaDiLavoro::fileAccanto(const QString &nome) const
{
    return fileAlNomeIn(m_genitore, nome);
}
