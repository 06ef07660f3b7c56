/*
 * Builds HuffmanError values from a number, the failing operation and a description. what() is
 * formed once in the constructor, so its pointer stays valid for the object's life. The factories
 * give the codec's fixed messages under ObjectError and turn ordinary errors and errno values into
 * program errors through errorifile.
 */
#include "maintenance/data/HuffmanError.h"

#include "platform/ErroriFile.h"

#include <cerrno>

HuffmanError::HuffmanError(qint32 number, QString source, QString description)
    : m_number(number), m_source(std::move(source)), m_description(std::move(description))
{
    // The text reads "<number> <source>: <description>", kept in a std::string that what()
    // returns.
    m_what = (QString::number(m_number) + QLatin1Char(' ') + m_source + QStringLiteral(": ")
              + m_description).toStdString();
}

// A program error takes its number and description unchanged, with only the source added.
HuffmanError::HuffmanError(const Errore &errore, QString source)
    : HuffmanError(errore.numero(), std::move(source), errore.descrizione())
{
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
    // Three numbers get fixed descriptions. Any other takes its number and text from
    // errorifile::ordinario, through the Errore constructor.
    switch (number) {
    case Errore::Overflow: return {number, source, QStringLiteral("Overflow")};
    case Errore::MemoriaEsaurita: return {number, source, QStringLiteral("Memoria esaurita")};
    case Errore::IndiceFuoriIntervallo: return {number, source, QStringLiteral("Indice non compreso nell'intervallo")};
    default: return {errorifile::ordinario(number), source};
    }
}

HuffmanError HuffmanError::diskFull(const QString &source, const QString &folder)
{
    // ENOSPC as a write error, naming `folder`.
    return {errorifile::daErrno(ENOSPC, false, folder), source};
}

HuffmanError HuffmanError::fromErrno(int err, const QString &source, bool reading, const QString &folder)
{
    // ENOMEM becomes MemoriaEsaurita, described as ordinary describes it.
    if (err == ENOMEM)
        return ordinary(Errore::MemoriaEsaurita, source);
    return {errorifile::daErrno(err, reading, folder), source};
}
