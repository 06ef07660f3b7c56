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

QIcon icona()
{
    QIcon icona;
    for (const int lato : {16, 32, 48, 64, 128, 256}) {
        QPixmap immagine(lato, lato);
        immagine.fill(Qt::transparent);
        QPainter p(&immagine);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sfumatura(0, 0, 0, lato);
        sfumatura.setColorAt(0, QColor(20, 60, 120));
        sfumatura.setColorAt(1, QColor(10, 25, 60));
        p.setBrush(sfumatura);
        p.setPen(QPen(QColor(230, 190, 60), qMax(1, lato / 16)));
        const qreal margine = lato / 32.0 + 0.5;
        p.drawRoundedRect(QRectF(margine, margine, lato - 2 * margine, lato - 2 * margine), lato / 6.0, lato / 6.0);
        p.setPen(QColor(255, 255, 255));
        p.setFont(QFont(QStringLiteral("Serif"), -1, QFont::Bold));
        QFont lettera = p.font();
        lettera.setPixelSize(lato * 2 / 3);
        p.setFont(lettera);
        p.drawText(immagine.rect(), Qt::AlignCenter, QStringLiteral("Q"));
        p.end();
        icona.addPixmap(immagine);
    }
    return icona;
}

} // namespace ImmaginiProgramma
