#pragma once
// The program's folder pointed at an empty temporary one while this lives, and back afterwards:
// no logo or picture unless the test writes one there.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class CartellaProgrammaProvvisoria
{
public:
    CartellaProgrammaProvvisoria();
    ~CartellaProgrammaProvvisoria();
    CartellaProgrammaProvvisoria(const CartellaProgrammaProvvisoria &) = delete;
    CartellaProgrammaProvvisoria &operator=(const CartellaProgrammaProvvisoria &) = delete;

    QString path() const { return m_cartella.path(); }
    // The path of the picture `nome` in the folder's "logo" folder, written or not.
    QString logo(const QString &nome) const;
    // `dati` written as that picture, the "logo" folder made first; false when it could not be.
    bool scriviLogo(const QString &nome, const QByteArray &dati) const;

private:
    QTemporaryDir m_cartella;
    QString m_prima;
};

} // namespace testsupport
