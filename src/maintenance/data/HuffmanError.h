#pragma once
// The error the backup codec raises: a number, the operation that raised it and an Italian
// description, as the restore and backup windows show them.
#include "platform/Errore.h"

#include <QString>
#include <exception>
#include <string>

class HuffmanError : public std::exception
{
public:
    // The base number for errors a program defines itself; every error of the codec's own carries
    // it. The ordinary (file and memory) errors carry the program's numbers (Errore).
    static constexpr qint32 ObjectError = -2147221504;

    HuffmanError(qint32 number, QString source, QString description);
    // The program's error `errore` as raised by the codec's operation `source`.
    HuffmanError(const Errore &errore, QString source);

    qint32 number() const noexcept { return m_number; }
    const QString &source() const noexcept { return m_source; }
    const QString &description() const noexcept { return m_description; }
    const char *what() const noexcept override { return m_what.c_str(); }

    // The codec's own errors.
    static HuffmanError signatureNotFound();   // not a backup stream
    static HuffmanError corruptData();         // damaged stream or wrong check byte
    static HuffmanError sourceMissing(const QString &source, const QString &description);
    static HuffmanError tooLarge();            // 2 GiB or more does not fit the length field

    // An ordinary error with its usual description.
    static HuffmanError ordinary(qint32 number, const QString &source);
    // The ordinary error that matches a failed file operation's errno; a full disk or a folder
    // that may not be written names `folder`, the folder written in, when it is given.
    static HuffmanError fromErrno(int err, const QString &source, bool reading, const QString &folder = {});
    // No room left for a file in `folder`.
    static HuffmanError diskFull(const QString &source, const QString &folder);

private:
    qint32 m_number;
    QString m_source;
    QString m_description;
    std::string m_what;
};
