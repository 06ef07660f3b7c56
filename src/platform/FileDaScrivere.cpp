/*
 * Checks the name a file is about to be written at, and throws Errore with an Italian message
 * naming the path when something there must not be replaced: a symbolic link, anything that is not
 * a regular file, the lock file BloccoArchivio holds, or the database RivendicazioneFile claims.
 * The checks run in that order, so a link is reported as a link before anything it leads to is
 * considered.
 */
#include "platform/FileDaScrivere.h"

#include "platform/Errore.h"
#include "platform/db/BloccoArchivio.h"
#include "platform/db/RivendicazioneFile.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

// A name the user chose can be chosen again; the program's own cannot, what is there must go.
QString rimedio(SceltaDelNome scelta, const QString &perIlProgramma)
{
    // Only the remedy differs. A name the user chose gets one fixed suggestion; the program's own
    // name gets the `perIlProgramma` text the caller passes.
    return scelta == SceltaDelNome::Utente ? QStringLiteral("Scegliere un altro nome o un'altra cartella.")
                                           : perIlProgramma;
}

} // namespace

void controllaNomeDaScrivere(const QString &percorso, SceltaDelNome scelta)
{
    const QString nativo = QDir::toNativeSeparators(percorso);
    // lstat, not stat, so the link itself is looked at and a link to a regular file is still
    // refused as a link.
    struct stat stato{};
    // Any lstat failure returns without throwing, not only a missing name. The check reports only
    // what it could see at the name.
    if (::lstat(QFile::encodeName(percorso).constData(), &stato) != 0)
        return;
    if (S_ISLNK(stato.st_mode))
        throw Errore(Errore::AccessoFile,
                     QStringLiteral("'%1' è un collegamento a un altro file: Quorvel non scrive attraverso un "
                                    "collegamento, per non sostituire il file a cui porta, e non ha scritto nulla. %2")
                         .arg(nativo, scelta == SceltaDelNome::Utente
                                          ? QStringLiteral("Rimuovere il collegamento o scegliere un altro nome o "
                                                           "un'altra cartella.")
                                          : QStringLiteral("Rimuovere il collegamento e ripetere l'operazione.")));
    // Reached only for what is not a link, so a folder, FIFO, device or socket at the name is
    // refused here.
    if (!S_ISREG(stato.st_mode))
        throw Errore(Errore::AccessoFile,
                     QStringLiteral("'%1' non è un file ordinario: non viene sostituito, e non è stato scritto nulla. %2")
                         .arg(nativo, rimedio(scelta, QStringLiteral("Spostarlo altrove e ripetere l'operazione."))));
    // Asked only of a regular file. How the path is recognised is left to BloccoArchivio and
    // RivendicazioneFile; here their answer only picks the message.
    if (db::BloccoArchivio::bloccoTenutoQui(percorso))
        throw Errore(Errore::AccessoFile,
                     QStringLiteral("'%1' è il file di blocco del database in uso, che impedisce di aprirlo in due copie "
                                    "di Quorvel: non viene sostituito, e non è stato scritto nulla. %2")
                         .arg(nativo, rimedio(scelta, QStringLiteral("Ripetere l'operazione con un altro nome."))));
    if (db::RivendicazioneFile::rivendicatoQui(percorso))
        throw Errore(Errore::AccessoFile,
                     QStringLiteral("'%1' è il database in uso: non viene sostituito, e non è stato scritto nulla. %2")
                         .arg(nativo, rimedio(scelta, QStringLiteral("Rimuovere questo secondo nome del database (il "
                                                                     "database resta al suo nome) e ripetere "
                                                                     "l'operazione."))));
}
