#include "platform/FileDaScrivere.h"

#include "platform/Errore.h"
#include "platform/db/RivendicazioneFile.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

constexpr int ErroreNomeFile = 75; // path/file access error

} // namespace

void controllaNomeDaScrivere(const QString &percorso)
{
    const QString nativo = QDir::toNativeSeparators(percorso);
    struct stat stato{};
    if (::lstat(QFile::encodeName(percorso).constData(), &stato) != 0)
        return;
    if (S_ISLNK(stato.st_mode))
        throw Errore(ErroreNomeFile, QStringLiteral("'%1' è un collegamento a un altro file: Quorvel non scrive "
                                                    "attraverso un collegamento, per non sostituire il file a cui "
                                                    "porta, e non ha scritto nulla. Rimuovere il collegamento o "
                                                    "scegliere un altro nome o un'altra cartella.")
                                         .arg(nativo));
    if (!S_ISREG(stato.st_mode))
        throw Errore(ErroreNomeFile, QStringLiteral("'%1' non è un file ordinario: non viene sostituito, e non è stato "
                                                    "scritto nulla. Scegliere un altro nome o un'altra cartella.")
                                         .arg(nativo));
    if (db::RivendicazioneFile::rivendicatoQui(percorso))
        throw Errore(ErroreNomeFile, QStringLiteral("'%1' è il database in uso: non viene sostituito, e non è stato "
                                                    "scritto nulla. Scegliere un altro nome o un'altra cartella.")
                                         .arg(nativo));
}
