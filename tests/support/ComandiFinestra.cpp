#include "ComandiFinestra.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace testsupport {

QLineEdit *casella(QWidget *finestra, const QString &nome)
{
    auto *trovata = finestra->findChild<QLineEdit *>(nome);
    if (!trovata)
        qFatal("no box %s", qPrintable(nome));
    return trovata;
}

void scrivi(QWidget *finestra, const QString &nome, const QString &testo)
{
    QLineEdit *campo = casella(finestra, nome);
    if (!campo->isEnabled())
        return;
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, testo);
}

void premi(QWidget *finestra, const QString &nome)
{
    auto *pulsante = finestra->findChild<QPushButton *>(nome);
    if (!pulsante)
        qFatal("no button %s", qPrintable(nome));
    QTest::mouseClick(pulsante, Qt::LeftButton);
}

} // namespace testsupport
