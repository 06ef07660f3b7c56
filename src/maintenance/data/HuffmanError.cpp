#include "maintenance/data/HuffmanError.h"

#include <QDir>

#include <cerrno>

HuffmanError::HuffmanError(qint32 number, QString source, QString description)
    : m_number(number), m_source(std::move(source)), m_description(std::move(description))
{
    m_what = (QString::number(m_number) + QLatin1Char(' ') + m_source + QStringLiteral(": ")
              + m_description).toStdString();
}

HuffmanError HuffmanError::signatureNotFound()
{
    return {ObjectError, QStringLiteral("HuffmanDecode()"),
            QStringLiteral("Impossibile fare il Backup o HE3 e corrotto.(identificazione stringa non trovata)")};
}

HuffmanError HuffmanError::corruptData()
{
    return {ObjectError, QStringLiteral("clsHuffman.Decode()"),
            QStringLiteral("Il Data base e corrotto (checksum non accettato i valori)")};
}

HuffmanError HuffmanError::sourceMissing(const QString &source, const QString &description)
{
    return {ObjectError, source, description};
}

HuffmanError HuffmanError::tooLarge()
{
    return {ObjectError, QStringLiteral("clsHuffman.EncodeByte()"),
            QStringLiteral("Il Data base e troppo grande per il Backup (il limite e 2 GB)")};
}

HuffmanError HuffmanError::ordinary(qint32 number, const QString &source)
{
    QString text;
    switch (number) {
    case Overflow: text = QStringLiteral("Overflow"); break;
    case OutOfMemory: text = QStringLiteral("Memoria esaurita"); break;
    case SubscriptOutOfRange: text = QStringLiteral("Indice non compreso nell'intervallo"); break;
    case FileNotFound: text = QStringLiteral("Impossibile trovare il file"); break;
    case DeviceIoError: text = QStringLiteral("Errore di I/O della periferica"); break;
    case DiskFull: text = QStringLiteral("Disco pieno"); break;
    case PermissionDenied: text = QStringLiteral("Autorizzazione negata"); break;
    case DiskNotReady: text = QStringLiteral("Periferica non pronta"); break;
    case PathNotFound: text = QStringLiteral("Impossibile trovare il percorso"); break;
    default: number = PathFileAccessError; text = QStringLiteral("Errore di accesso al percorso/file"); break;
    }
    return {number, source, text};
}

HuffmanError HuffmanError::diskFull(const QString &source, const QString &folder)
{
    if (folder.isEmpty())
        return ordinary(DiskFull, source);
    return {DiskFull, source,
            QStringLiteral("Disco pieno: non c'è spazio sufficiente nella cartella '%1'.")
                .arg(QDir::toNativeSeparators(folder))};
}

HuffmanError HuffmanError::fromErrno(int err, const QString &source, bool reading, const QString &folder)
{
    switch (err) {
    case ENOENT: return ordinary(reading ? FileNotFound : PathNotFound, source);
    case ENOTDIR: return ordinary(PathNotFound, source);
    case EACCES:
    case EPERM:
    case EROFS: return ordinary(PermissionDenied, source);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull(source, folder);
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
    case ENXIO:
    case ENODEV: return ordinary(DiskNotReady, source);
    case EIO: return ordinary(DeviceIoError, source);
    case ENOMEM: return ordinary(OutOfMemory, source);
    default: return ordinary(PathFileAccessError, source);
    }
}
