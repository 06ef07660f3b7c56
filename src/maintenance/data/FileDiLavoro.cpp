/*
 * Holds one file created in a private CartellaDiLavoro, open by descriptor, from construction to
 * installa or destruction. prendiProprietarioDi and permessiDi copy owner, group and mode from the
 * database's open descriptor onto it. perIlFile rewrites internal paths in error texts to the
 * user's file. installa closes the descriptor and moves the file to its final name. The folder is
 * held by shared pointer, so the operation's record can keep it after this object goes.
 */
#include "maintenance/data/FileDiLavoro.h"

#include "platform/Errore.h"
#include "platform/ErroriFile.h"

#include <QDir>
#include <QRegularExpression>
#include <QLoggingCategory>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace manutenzione {

namespace {

Q_LOGGING_CATEGORY(registroFileDiLavoro, "quorvel.manutenzione")

} // namespace

FileDiLavoro::FileDiLavoro(const QString &cartella, const QString &nome)
    : m_lavoro(std::make_shared<CartellaDiLavoro>(cartella)), m_nome(nome)
{
    // The file is readable and writable by this user alone until permessiDi gives it the
    // database's mode.
    m_fd = m_lavoro->crea(nome, O_RDWR, 0600);
}

FileDiLavoro::~FileDiLavoro()
{
    // installa leaves -1 here, so a descriptor already closed is never closed twice.
    if (m_fd >= 0)
        ::close(m_fd);
}

void FileDiLavoro::prendiProprietarioDi(int modello, const QString &nome)
{
    struct stat st;
    // With no file made, or a model that cannot be examined, nothing is copied and nothing thrown.
    if (m_fd < 0 || ::fstat(modello, &st) != 0)
        return;
    // Success covers the common case of the same owner and group, which every user may set.
    if (::fchown(m_fd, st.st_uid, st.st_gid) == 0)
        return;
    // errno is saved first, since the logging call may change it.
    const int err = errno;
    qCWarning(registroFileDiLavoro, "%s cannot take the owner and group of %s: %s", qUtf8Printable(m_nome),
              qUtf8Printable(nome), strerror(err));
    // The owner may give a file any group of their own: only the group is missing to them.
    if (st.st_uid == ::geteuid())
        throw Errore(Errore::AutorizzazioneNegata,
                     QStringLiteral("Il database '%1' appartiene al gruppo %3, di cui l'utente %2 non fa parte: il "
                                    "nuovo file non potrebbe averne il gruppo, e chi condivide il database potrebbe "
                                    "perderne l'accesso. Per eseguire l'operazione l'utente %2 deve far parte del "
                                    "gruppo %3. Il database non è stato modificato.")
                         .arg(QDir::toNativeSeparators(nome), errorifile::nomeUtente(st.st_uid),
                              errorifile::nomeGruppo(st.st_gid)));
    // Someone else owns the database: only that user could give the new file its owner.
    throw Errore(Errore::AutorizzazioneNegata,
                 QStringLiteral("Il database '%1' appartiene all'utente %2 e al gruppo %3: questo utente non può "
                                "sostituirlo conservandone il proprietario e il gruppo, e chi lo condivide potrebbe "
                                "perderne l'accesso. Eseguire l'operazione come l'utente %2. Il database non è stato "
                                "modificato.")
                     .arg(QDir::toNativeSeparators(nome), errorifile::nomeUtente(st.st_uid), errorifile::nomeGruppo(st.st_gid)));
}

void FileDiLavoro::permessiDi(int modello)
{
    struct stat st;
    // A failed fstat leaves the file at 0600 without error.
    if (m_fd < 0 || ::fstat(modello, &st) != 0)
        return;
    // Never the set-ID and sticky bits: the program makes no such file.
    if (::fchmod(m_fd, st.st_mode & 0777) != 0)
        qCWarning(registroFileDiLavoro, "%s keeps its permissions: %s", qUtf8Printable(m_nome), strerror(errno));
}

Errore FileDiLavoro::perIlFile(const Errore &errore, const QString &nome) const
{
    // The work folder's files as the descriptor held reaches them: /proc/self/fd/N/name.
    const QRegularExpression interno(QRegularExpression::escape(m_lavoro->percorso({})) + QStringLiteral("[^'\\s:]*"));
    // Only the text changes, and the error number is kept.
    QString descrizione = errore.descrizione();
    // Each internal path plus what follows up to a quote, blank or colon becomes `nome`. For
    // example, "<work folder>/temp_db.mdb': ..." reads "<database>': ...".
    descrizione.replace(interno, QDir::toNativeSeparators(nome));
    return Errore(errore.numero(), descrizione);
}

void FileDiLavoro::installa(const QString &destinazione)
{
    // Closed before the rename, so a throwing installa still leaves no open descriptor behind.
    if (m_fd >= 0)
        ::close(m_fd);
    // Reset so the destructor does not close it again.
    m_fd = -1;
    m_lavoro->installa(m_nome, destinazione);
}

} // namespace manutenzione
