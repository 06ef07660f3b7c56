#pragma once
// The program's folder pointed at an empty temporary one while this lives, and back afterwards:
// no logo or picture unless the test writes one there.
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

private:
    QTemporaryDir m_cartella;
    QString m_prima;
};

} // namespace testsupport
