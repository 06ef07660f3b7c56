/*
 * Points the program folder at a temporary directory for the object's lifetime and restores the
 * previous folder on destruction. Logos go in a "logo" subfolder inside it.
 */
#include "support/CartellaProgrammaProvvisoria.h"

#include "core/data/modMain.h"

#include <QDir>
#include <QFile>

namespace testsupport {

CartellaProgrammaProvvisoria::CartellaProgrammaProvvisoria() : m_prima(modMain::CartellaProgramma())
{
    modMain::ImpostaCartellaProgramma(m_cartella.path());
}

CartellaProgrammaProvvisoria::~CartellaProgrammaProvvisoria()
{
    modMain::ImpostaCartellaProgramma(m_prima);
}

QString CartellaProgrammaProvvisoria::logo(const QString &nome) const
{
    return QDir(path()).filePath(QStringLiteral("logo/") + nome);
}

bool CartellaProgrammaProvvisoria::scriviLogo(const QString &nome, const QByteArray &dati) const
{
    // mkpath succeeds whether the folder already exists or is created now.
    if (!QDir(path()).mkpath(QStringLiteral("logo")))
        return false;
    QFile file(logo(nome));
    // True only when the whole buffer is written; empty data writes 0 bytes and still counts as
    // success.
    return file.open(QIODevice::WriteOnly) && file.write(dati) == dati.size();
}

} // namespace testsupport
