/*
 * Turns an errno from a file operation into the program's numbered Errore with an Italian
 * description, and gives user and group ids as names for messages. ordinario gives each listed
 * file error number its fixed text, and maps any other number to AccessoFile. daErrno picks the
 * number from errno. For read-only, permission and full-disk failures in a named folder, it gives
 * a longer text naming that folder with native separators.
 */
#include "platform/ErroriFile.h"

#include <QDir>

#include <cerrno>
#include <grp.h>
#include <pwd.h>

namespace errorifile {

Errore ordinario(int numero)
{
    switch (numero) {
    case Errore::FileNonTrovato: return {numero, QStringLiteral("Impossibile trovare il file")};
    case Errore::IoPeriferica: return {numero, QStringLiteral("Errore di I/O della periferica")};
    case Errore::DiscoPieno: return {numero, QStringLiteral("Disco pieno")};
    case Errore::AutorizzazioneNegata: return {numero, QStringLiteral("Autorizzazione negata")};
    case Errore::PerifericaNonPronta: return {numero, QStringLiteral("Periferica non pronta")};
    case Errore::PercorsoNonTrovato: return {numero, QStringLiteral("Impossibile trovare il percorso")};
    default: return {Errore::AccessoFile, QStringLiteral("Errore di accesso al percorso/file")};
    }
}

Errore daErrno(int err, bool leggendo, const QString &cartella)
{
    const QString nativa = QDir::toNativeSeparators(cartella);
    switch (err) {
    // The same ENOENT is a missing file when reading, but a missing path otherwise.
    case ENOENT: return ordinario(leggendo ? Errore::FileNonTrovato : Errore::PercorsoNonTrovato);
    case ENOTDIR: return ordinario(Errore::PercorsoNonTrovato);
    case EROFS:
        if (cartella.isEmpty())
            return {Errore::AutorizzazioneNegata, QStringLiteral("File system di sola lettura")};
        return {Errore::AutorizzazioneNegata,
                QStringLiteral("File system di sola lettura: non si può scrivere nella cartella '%1'.").arg(nativa)};
    case EACCES:
    case EPERM:
        // A refused read names no folder: only a refused write in a given folder gets the longer
        // message.
        if (leggendo || cartella.isEmpty())
            return ordinario(Errore::AutorizzazioneNegata);
        return {Errore::AutorizzazioneNegata,
                QStringLiteral("Autorizzazione negata: non si può scrivere nella cartella '%1'.").arg(nativa)};
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        if (cartella.isEmpty())
            return ordinario(Errore::DiscoPieno);
        return {Errore::DiscoPieno, QStringLiteral("Disco pieno: non c'è spazio sufficiente nella cartella '%1'.").arg(nativa)};
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
    case ENXIO:
    case ENODEV: return ordinario(Errore::PerifericaNonPronta);
    case EIO: return ordinario(Errore::IoPeriferica);
    default: return ordinario(Errore::AccessoFile);
    }
}

QString nomeUtente(uid_t utente)
{
    // getpwuid gives null for an id with no entry, and then the number itself is shown, e.g.
    // "1001".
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

} // namespace errorifile
