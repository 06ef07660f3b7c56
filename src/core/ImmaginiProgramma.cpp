#include "core/ImmaginiProgramma.h"

#include "core/data/modMain.h"

#include <QLinearGradient>
#include <QPainter>

namespace ImmaginiProgramma {

namespace {
void disegnaMarchio(QPainter &p, const QRect &area, int corpo)
{
    p.setPen(QColor(255, 255, 255));
    QFont titolo(QStringLiteral("Serif"), corpo, QFont::Bold);
    p.setFont(titolo);
    p.drawText(area.adjusted(0, 0, 0, -area.height() / 4), Qt::AlignCenter, QStringLiteral("Quorvel"));
    QFont sotto(QStringLiteral("Sans"), qMax(8, corpo / 3));
    p.setFont(sotto);
    p.drawText(area.adjusted(0, area.height() / 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("Fatturazione e magazzino - Ver. %1").arg(modMain::TestoVersione()));
}
} // namespace

QPixmap splash()
{
    QPixmap immagine(480, 280);
    QPainter p(&immagine);
    QLinearGradient sfumatura(0, 0, 0, immagine.height());
    sfumatura.setColorAt(0, QColor(20, 60, 120));
    sfumatura.setColorAt(1, QColor(10, 25, 60));
    p.fillRect(immagine.rect(), sfumatura);
    p.setPen(QPen(QColor(230, 190, 60), 4));
    p.drawRect(immagine.rect().adjusted(2, 2, -3, -3));
    disegnaMarchio(p, immagine.rect(), 42);
    return immagine;
}

QPixmap sfondo(const QSize &dimensione)
{
    QPixmap immagine(dimensione.expandedTo(QSize(1, 1)));
    QPainter p(&immagine);
    QLinearGradient sfumatura(0, 0, immagine.width(), immagine.height());
    sfumatura.setColorAt(0, QColor(70, 100, 150));
    sfumatura.setColorAt(1, QColor(30, 45, 80));
    p.fillRect(immagine.rect(), sfumatura);
    disegnaMarchio(p, immagine.rect(), qMax(24, dimensione.height() / 10));
    return immagine;
}

} // namespace ImmaginiProgramma
