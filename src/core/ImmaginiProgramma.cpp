/*
 * Draws the program's images in code: the splash picture, the main window's background and the
 * window icon. Splash and background share the two-line mark built by testiMarchio, drawn in white
 * over a blue gradient. Sfondo keeps its gradient and caches the mark's bounding box, so a repaint
 * of a region away from the text redraws only the gradient. The icon is a rounded square with a
 * letter, painted at several sizes.
 */
#include "core/ImmaginiProgramma.h"

#include "core/data/modMain.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include <array>

namespace ImmaginiProgramma {

namespace {

// The program's name over its line, centred in `area`: each text with the font, the place and
// the alignment it is drawn in.
struct TestoMarchio {
    QFont carattere;
    QRect riquadro;
    int allineamento;
    QString testo;
};

// The name is centred bold in the upper three quarters of the area; the line below starts at
// mid-height, a third of the size but at least 8 (corpo 42 gives 14).
std::array<TestoMarchio, 2> testiMarchio(const QRect &area, int corpo)
{
    return {{{QFont(QStringLiteral("Serif"), corpo, QFont::Bold), area.adjusted(0, 0, 0, -area.height() / 4),
              Qt::AlignCenter, QStringLiteral("Quorvel")},
             {QFont(QStringLiteral("Sans"), qMax(8, corpo / 3)), area.adjusted(0, area.height() / 2, 0, 0),
              Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Fatturazione e magazzino - Ver. %1").arg(modMain::TestoVersione())}}};
}

void disegnaMarchio(QPainter &p, const QRect &area, int corpo)
{
    p.setPen(QColor(255, 255, 255));
    for (const TestoMarchio &testo : testiMarchio(area, corpo)) {
        p.setFont(testo.carattere);
        p.drawText(testo.riquadro, testo.allineamento, testo.testo);
    }
}

// The main window's background grows its mark with the area's height.
int corpoSfondo(const QSize &dimensione)
{
    // Example: 600 pixels high gives 60, anything under 240 gives 24.
    return qMax(24, dimensione.height() / 10);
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
    // Inset so the 4-pixel pen, centred on the line, stays inside the image.
    p.drawRect(immagine.rect().adjusted(2, 2, -3, -3));
    disegnaMarchio(p, immagine.rect(), 42);
    return immagine;
}

Sfondo::Sfondo(const QSize &dimensione)
    : m_area(QPoint(), dimensione.expandedTo(QSize(1, 1))), m_sfumatura(0, 0, m_area.width(), m_area.height()),
      m_corpo(corpoSfondo(m_area.size()))
{
    m_sfumatura.setColorAt(0, QColor(70, 100, 150));
    m_sfumatura.setColorAt(1, QColor(30, 45, 80));
}

void Sfondo::disegna(QPainter &p, const QRegion &esposta)
{
    // Saved and restored so the clip set here does not reach the caller's later painting.
    p.save();
    p.setClipRegion(esposta, Qt::IntersectClip);
    // Filled only within the exposed region's bounds inside the area; the clip keeps the paint off
    // unexposed parts.
    p.fillRect(esposta.boundingRect() & m_area, m_sfumatura);
    // A full repaint draws the mark without measuring; a partial one measures the two texts once,
    // keeps their union and draws the mark only when the exposed region touches it.
    bool marchio = (QRegion(m_area) - esposta).isEmpty();
    if (!marchio) {
        if (!m_marchio) {
            m_marchio = QRect();
            for (const TestoMarchio &testo : testiMarchio(m_area, m_corpo))
                *m_marchio |= QFontMetrics(testo.carattere).boundingRect(testo.riquadro, testo.allineamento, testo.testo);
        }
        marchio = esposta.intersects(*m_marchio);
    }
    if (marchio)
        disegnaMarchio(p, m_area, m_corpo);
    p.restore();
}

QIcon icona()
{
    QIcon icona;
    // One pixmap per common size, so QIcon can pick an exact one rather than scaling.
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
        // The margin keeps the border pen inside the pixmap at every size.
        const qreal margine = lato / 32.0 + 0.5;
        p.drawRoundedRect(QRectF(margine, margine, lato - 2 * margine, lato - 2 * margine), lato / 6.0, lato / 6.0);
        p.setPen(QColor(255, 255, 255));
        p.setFont(QFont(QStringLiteral("Serif"), -1, QFont::Bold));
        QFont lettera = p.font();
        // A pixel size, so the letter fills two thirds of the side whatever the screen's
        // resolution.
        lettera.setPixelSize(lato * 2 / 3);
        p.setFont(lettera);
        p.drawText(immagine.rect(), Qt::AlignCenter, QStringLiteral("Q"));
        // The painter is ended before the pixmap is handed to the icon.
        p.end();
        icona.addPixmap(immagine);
    }
    return icona;
}

} // namespace ImmaginiProgramma
