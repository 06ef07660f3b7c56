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

    void operator()(const Sezione &, const Controllo &c, const QString &, const TestoAdattato &scritta, const QRectF &twips)
    {
        const QRectF box(twips.x() * m_scalaX, twips.y() * m_scalaY, twips.width() * m_scalaX, twips.height() * m_scalaY);
        switch (c.tipo) {
        case TipoControllo::Etichetta:
        case TipoControllo::Testo:
            this->scritta(c, scritta, box);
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

    void scritta(const Controllo &c, const TestoAdattato &scritta, const QRectF &box)
    {
        if (c.sfondo)
            m_p.fillRect(box, *c.sfondo);
        if (c.bordo) {
            m_p.setPen(penna(15));
            m_p.setBrush(Qt::NoBrush);
            m_p.drawRect(box);
        }
        if (scritta.righe.isEmpty())
            return;
        carattere(c.carattere, scritta.punti);
        m_p.setPen(Qt::black);
        int flags = Qt::AlignTop | Qt::TextSingleLine;
        switch (c.allineamento) {
        case Allineamento::Sinistra: flags |= Qt::AlignLeft; break;
        case Allineamento::Centro: flags |= Qt::AlignHCenter; break;
        case Allineamento::Destra: flags |= Qt::AlignRight; break;
        }
        // The lines as the page model fitted them; one line keeps the whole box.
        const double passo = scritta.passo * m_scalaY;
        const bool stretta = scritta.larghezza * m_scalaX > box.width() * 0.9;
        for (qsizetype k = 0; k < scritta.righe.size(); ++k) {
            const QRectF riga = scritta.righe.size() == 1
                                    ? box
                                    : QRectF(box.left(), box.top() + k * passo, box.width(), passo);
            if (stretta)
                rigaStretta(riga, flags, scritta.righe[k]);
            else
                m_p.drawText(riga, flags, scritta.righe[k]); // clips to the box only when it runs over
        }
    }

    // A text fitted to its box by the fonts' design widths may come out a hair wider on a device
    // that rounds the glyphs to its pixels: squeezed by that hair rather than cut.
    void rigaStretta(const QRectF &riga, int flags, const QString &testo)
    {
        const double larghezza = m_p.fontMetrics().horizontalAdvance(testo);
        if (larghezza <= riga.width()) {
            m_p.drawText(riga, flags, testo);
            return;
        }
        double appiglio = riga.left();
        if (flags & Qt::AlignRight)
            appiglio = riga.right();
        else if (flags & Qt::AlignHCenter)
            appiglio = riga.center().x();
        QRectF larga(riga.left(), riga.top(), larghezza + 1, riga.height());
        if (flags & Qt::AlignRight)
            larga.moveRight(riga.right());
        else if (flags & Qt::AlignHCenter)
            larga.moveCenter(riga.center());
        m_p.save();
        m_p.translate(appiglio, 0);
        m_p.scale(riga.width() / (larghezza + 1), 1.0);
        m_p.translate(-appiglio, 0);
        m_p.drawText(larga, flags, testo);
        m_p.restore();
    }

    // A list page draws the same few fonts hundreds of times: change the painter's only when needed.
    void carattere(const Carattere &c, double punti)
    {
        if (m_carattere && m_carattere->famiglia == c.famiglia && m_punti == punti
            && m_carattere->grassetto == c.grassetto && m_carattere->corsivo == c.corsivo)
            return;
        QFont font(c.famiglia);
        font.setPointSizeF(punti);
        font.setBold(c.grassetto);
        font.setItalic(c.corsivo);
        m_p.setFont(font);
        m_carattere = &c;
        m_punti = punti;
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
    double m_punti = 0;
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
