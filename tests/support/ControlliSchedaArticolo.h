#pragma once
// The article cards' controls by name, and the tab in front (only its fields take input, as for
// the user).
#include <QString>
#include <QTabWidget>
#include <QWidget>

namespace testsupport {

inline QString campo(int indice)
{
    return QStringLiteral("txtArticolo_%1").arg(indice);
}

inline QString prezzo(int indice)
{
    return QStringLiteral("txtEuro_%1").arg(indice);
}

inline void vaiA(QWidget &scheda, int tab)
{
    scheda.findChild<QTabWidget *>(QStringLiteral("SSTabSezioni"))->setCurrentIndex(tab);
}

} // namespace testsupport
