#include "maintenance/data/FileDiLavoro.h"

#include "maintenance/data/FileAbbandonati.h"
#include "maintenance/data/HuffmanError.h"
#include "platform/Errore.h"
#include "platform/db/BloccoArchivio.h"
#include "platform/db/BloccoRecord.h"
#include "platform/db/CondivisoComeIlDatabase.h"
#include "platform/db/SegnoDiLavoro.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace manutenzione {

namespace {

Q_LOGGING_CATEGORY(registroFileDiLavoro, "quorvel.manutenzione")

// The byte the mark locks while its holder lives: past the claim's byte, far past any data.
constexpr off_t ByteDelSegno = db::RivendicazioneFile::ByteDellaRivendicazione + 1;

enum class SegnoTenuto { Messo, Conteso, SenzaBlocchi };

SegnoTenuto segnaTenuto(int fd, short tipo)
{
    const int err = db::bloccaFileAperto(fd, tipo, ByteDelSegno, 1);
    if (err == 0)
        return SegnoTenuto::Messo;
    return db::bloccoConteso(err) ? SegnoTenuto::Conteso : SegnoTenuto::SenzaBlocchi;
}

// A lock of another holder anywhere in the file: a database in a transaction or claimed by a copy
// of the program, a file some program keeps for itself.
bool bloccatoDaAltri(int fd)
{
    return db::bloccoDiAltri(fd, F_WRLCK, 0, 0) != F_UNLCK;
}

// Where the file system keeps no locks, whether the process that made a work file is gone: told
// only on the computer it ran on.
bool autoreFinito(const db::AutoreLavoro &autore)
{
    return autore.computer == QSysInfo::machineHostName() &&
           (autore.processo == QCoreApplication::applicationPid() || !processoVivo(autore.processo));
}

// A file that has been opened as a database has its lock file beside it.
bool apertoComeDatabase(const QString &percorso)
{
    struct stat blocco;
    return ::lstat(QFile::encodeName(db::BloccoArchivio::percorsoBloccoDi(percorso)).constData(), &blocco) == 0;
}

bool stessoFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The path still names the file open on `fd`.
bool nomeDi(int fd, const QByteArray &percorso)
{
    struct stat aperto, nome;
    return ::fstat(fd, &aperto) == 0 && ::lstat(percorso.constData(), &nome) == 0 && stessoFile(aperto, nome);
}

bool stessoFile(const QString &a, const QString &b)
{
    struct stat sa, sb;
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
           stessoFile(sa, sb);
}

QString nomeUtente(uid_t utente)
{
    if (const passwd *voce = ::getpwuid(utente))
        return QString::fromLocal8Bit(voce->pw_name);
    return QString::number(utente);
}

QString nomeGruppo(gid_t gruppo)
{
    if (const group *voce = ::getgrgid(gruppo))
        return QString::fromLocal8Bit(voce->gr_name);
    return QString::number(gruppo);
}

constexpr int ErroreFileDiLavoro = HuffmanError::PathFileAccessError;

Errore nonRimovibile(const QString &nativo, const Avanzo &avanzo)
{
    const HuffmanError motivo = HuffmanError::fromErrno(avanzo.errore, {}, false);
    return Errore(motivo.number(), QStringLiteral("Il file di lavoro '%1' è rimasto da un'operazione interrotta e non "
                                                  "può essere rimosso: %2. Deve rimuoverlo il suo proprietario (%3) "
                                                  "o chi ne ha i permessi; poi ripetere l'operazione.")
                                       .arg(nativo, motivo.description(), nomeUtente(avanzo.proprietario)));
}

} // namespace

int creaFileTenuto(const QString &percorso, int flags, mode_t modo)
{
    const QByteArray nome = QFile::encodeName(percorso);
    for (int tentativo = 0; tentativo < 3; ++tentativo) {
        const int fd = ::open(nome.constData(), flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
        if (fd < 0)
            return -1;
        // Held before it is marked: a file marked, or empty, and not held is a leftover to whoever
        // looks. A process that found it so just before may be removing it: then it is made again.
        const SegnoTenuto segno = segnaTenuto(fd, F_WRLCK);
        if (segno != SegnoTenuto::Conteso && nomeDi(fd, nome)) {
            db::segnaComeLavoro(fd);
            return fd;
        }
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

Avanzo rimuoviSeAbbandonato(const QString &percorso, const QString &protetto)
{
    const QByteArray nome = QFile::encodeName(percorso);
    struct stat st;
    if (::lstat(nome.constData(), &st) != 0)
        return errno == ENOENT ? Avanzo{} : Avanzo{Avanzo::NonRimovibile, errno, ::geteuid()};
    if (S_ISLNK(st.st_mode))
        return {Avanzo::Collegamento};
    // A folder under a work file's name is the user's; so is the database by any name (asked
    // before opening it: closing a descriptor of it would drop the engine's locks on it), and a
    // file that has been opened as one.
    if (!S_ISREG(st.st_mode) || (!protetto.isEmpty() && stessoFile(percorso, protetto)) ||
        db::RivendicazioneFile::rivendicatoQui(percorso) || apertoComeDatabase(percorso))
        return {Avanzo::DellUtente};
    const int fd = ::open(nome.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return {Avanzo::NonRimovibile, errno, st.st_uid};
    // Only a file that carries the mark of a work file from its creation: the user's file under
    // the same name stays, whatever it holds. An empty one may be a work file whose maker was
    // stopped before it could mark it: it is removed as well when nobody holds it, as it holds
    // nothing to lose.
    const std::optional<db::AutoreLavoro> autore = db::segnoDiLavoro(fd);
    struct stat aperto{};
    const bool vuoto = ::fstat(fd, &aperto) == 0 && aperto.st_size == 0;
    Avanzo esito{Avanzo::DellUtente};
    if (autore || vuoto) {
        // Held while it is looked at, so that its holder, if it is just making it, makes another.
        const SegnoTenuto segno = segnaTenuto(fd, F_RDLCK);
        const bool abbandonato = segno == SegnoTenuto::SenzaBlocchi ? autore && autoreFinito(*autore)
                                                                     : segno == SegnoTenuto::Messo && !bloccatoDaAltri(fd);
        if (segno != SegnoTenuto::SenzaBlocchi || autore)
            esito = {Avanzo::InUso};
        if (abbandonato) {
            // Another file that took the name meanwhile is looked at again.
            if (!nomeDi(fd, nome) || ::unlink(nome.constData()) == 0) {
                esito = {Avanzo::Nessuno};
            } else {
                qCWarning(registroFileDiLavoro, "cannot remove %s: %s", nome.constData(), strerror(errno));
                esito = {Avanzo::NonRimovibile, errno, st.st_uid};
            }
        }
    }
    ::close(fd);
    return esito;
}

FileDiLavoro::FileDiLavoro(const QString &percorso, const QString &database) : m_percorso(percorso)
{
    const QString nativo = QDir::toNativeSeparators(percorso);
    if (!database.isEmpty() && stessoFile(percorso, database))
        throw Errore(ErroreFileDiLavoro, QStringLiteral("Il file di lavoro '%1' è il database in uso: rinominare il "
                                                        "database per poter eseguire l'operazione.")
                                             .arg(nativo));
    for (int tentativo = 0;; ++tentativo) {
        m_fd = creaFileTenuto(percorso, O_RDWR, 0600);
        if (m_fd >= 0) {
            db::condividiComeIlDatabase(m_fd, database);
            return;
        }
        const int err = errno;
        if (err != EEXIST && err != ELOOP) {
            const HuffmanError motivo = HuffmanError::fromErrno(err, {}, false);
            throw Errore(motivo.number(), QStringLiteral("Impossibile creare il file di lavoro '%1': %2.")
                                              .arg(nativo, motivo.description()));
        }
        const Avanzo avanzo = rimuoviSeAbbandonato(percorso, database);
        switch (avanzo.stato) {
        case Avanzo::NonRimovibile:
            throw nonRimovibile(nativo, avanzo);
        case Avanzo::Collegamento:
            throw Errore(ErroreFileDiLavoro,
                         QStringLiteral("Al nome del file di lavoro '%1' c'è un collegamento: non viene seguito né "
                                        "rimosso. Rimuovere il collegamento per poter eseguire l'operazione.")
                             .arg(nativo));
        case Avanzo::DellUtente:
            throw Errore(ErroreFileDiLavoro,
                         QStringLiteral("Il file '%1' ha il nome di un file di lavoro, ma non è stato lasciato da "
                                        "un'operazione interrotta: non viene rimosso. Spostarlo o rinominarlo per "
                                        "poter eseguire l'operazione.")
                             .arg(nativo));
        case Avanzo::InUso:
        case Avanzo::Nessuno:
            if (tentativo >= 2 || avanzo.stato == Avanzo::InUso)
                throw Errore(ErroreFileDiLavoro,
                             QStringLiteral("Il file di lavoro '%1' è in uso da un'altra operazione in corso, forse "
                                            "di un'altra copia del programma: riprovare al suo termine.")
                                 .arg(nativo));
        }
    }
}

FileDiLavoro::~FileDiLavoro()
{
    if (m_fd < 0)
        return;
    const QByteArray nome = QFile::encodeName(m_percorso);
    if (nomeDi(m_fd, nome))
        ::unlink(nome.constData());
    ::close(m_fd);
}

void FileDiLavoro::prendiProprietarioDi(const QString &modello)
{
    struct stat st;
    if (m_fd < 0 || ::stat(QFile::encodeName(modello).constData(), &st) != 0)
        return;
    if (::fchown(m_fd, st.st_uid, st.st_gid) == 0)
        return;
    const int err = errno;
    qCWarning(registroFileDiLavoro, "%s cannot take the owner and group of %s: %s", qUtf8Printable(m_percorso),
              qUtf8Printable(modello), strerror(err));
    throw Errore(HuffmanError::PermissionDenied,
                 QStringLiteral("Il database '%1' appartiene all'utente %2 e al gruppo %3: questo utente non può "
                                "sostituirlo conservandone il proprietario e il gruppo, e chi lo condivide potrebbe "
                                "perderne l'accesso. Eseguire l'operazione come il proprietario del database. Il "
                                "database non è stato modificato.")
                     .arg(QDir::toNativeSeparators(modello), nomeUtente(st.st_uid), nomeGruppo(st.st_gid)));
}

void FileDiLavoro::permessiDi(const QString &modello)
{
    struct stat st;
    if (m_fd < 0 || ::stat(QFile::encodeName(modello).constData(), &st) != 0)
        return;
    if (::fchmod(m_fd, st.st_mode & 07777) != 0)
        qCWarning(registroFileDiLavoro, "%s keeps its permissions: %s", qUtf8Printable(m_percorso), strerror(errno));
}

void FileDiLavoro::consegnato()
{
    if (m_fd >= 0) {
        db::togliSegnoDiLavoro(m_fd);
        ::close(m_fd);
    }
    m_fd = -1;
}

} // namespace manutenzione
