#include "platform/report/data/DisegnoPagina.h"

#include <QPaintDevice>
#include <QPainter>

namespace report {
namespace {

class Pittore {
public:
    explicit Pittore(QPainter &painter)
        : m_p(painter), m_scalaX(painter.device()->logicalDpiX() / 1440.0), m_scalaY(painter.device()->logicalDpiY() / 1440.0)
    {
    }

    void operator()(const Sezione &, const Controllo &c, const QString &testo, const QRectF &twips)
    {
        const QRectF box(twips.x() * m_scalaX, twips.y() * m_scalaY, twips.width() * m_scalaX, twips.height() * m_scalaY);
        switch (c.tipo) {
        case TipoControllo::Etichetta:
        case TipoControllo::Testo:
            scritta(c, testo, box);
            break;
        case TipoControllo::Immagine:
            immagine(c, box);
            break;
        case TipoControllo::Riquadro:
            if (c.sfondo)
                m_p.fillRect(box, *c.sfondo);
            if (c.spessore > 0) {
                m_p.setPen(penna(c.spessore));
                m_p.setBrush(Qt::NoBrush);
                m_p.drawRect(box);
            }
            break;
        case TipoControllo::Linea:
            m_p.setPen(penna(c.spessore));
            m_p.drawLine(box.topLeft(), box.bottomRight());
            break;
        }
    }

private:
    QPen penna(int spessore) const
    {
        QPen p(Qt::black);
        p.setWidthF(std::max(spessore * m_scalaY, 0.0));
        return p;
    }

    void scritta(const Controllo &c, const QString &testo, const QRectF &box)
    {
        if (c.sfondo)
            m_p.fillRect(box, *c.sfondo);
        if (c.bordo) {
            m_p.setPen(penna(15));
            m_p.setBrush(Qt::NoBrush);
            m_p.drawRect(box);
        }
        if (testo.isEmpty())
            return;
        carattere(c.carattere);
        m_p.setPen(Qt::black);
        int flags = Qt::AlignTop | (c.aCapo ? Qt::TextWordWrap : Qt::TextSingleLine);
        switch (c.allineamento) {
        case Allineamento::Sinistra: flags |= Qt::AlignLeft; break;
        case Allineamento::Centro: flags |= Qt::AlignHCenter; break;
        case Allineamento::Destra: flags |= Qt::AlignRight; break;
        }
        // drawText clips to the box by itself, and only when the text runs over it.
        m_p.drawText(box, flags, testo);
    }

    // A list page draws the same few fonts hundreds of times: change the painter's only when needed.
    void carattere(const Carattere &c)
    {
        if (m_carattere && m_carattere->famiglia == c.famiglia && m_carattere->punti == c.punti
            && m_carattere->grassetto == c.grassetto && m_carattere->corsivo == c.corsivo)
            return;
        QFont font(c.famiglia);
        font.setPointSizeF(c.punti);
        font.setBold(c.grassetto);
        font.setItalic(c.corsivo);
        m_p.setFont(font);
        m_carattere = &c;
    }

    void immagine(const Controllo &c, const QRectF &box)
    {
        if (c.immagine.isNull() || box.isEmpty())
            return;
        QSizeF misura = QSizeF(c.immagine.size()).scaled(box.size(), Qt::KeepAspectRatio);
        QRectF dove(QPointF(), misura);
        dove.moveCenter(box.center());
        m_p.drawImage(dove, c.immagine);
    }

    QPainter &m_p;
    const Carattere *m_carattere = nullptr;
    double m_scalaX;
    double m_scalaY;
};

} // namespace

void disegnaPagina(QPainter &painter, const ContestoPagina &contesto, const Pagina &pagina)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Pittore pittore(painter);
    percorriPagina(contesto, pagina, std::ref(pittore));
    painter.restore();
}

} // namespace report
