#include "platform/report/data/DisegnoPagina.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPaintEngine>

#include <algorithm>
#include <cmath>

#include <vector>

namespace report {
namespace {

class Pittore {
public:
    explicit Pittore(QPainter &painter)
        : m_p(painter), m_scalaX(painter.device()->logicalDpiX() / 1440.0), m_scalaY(painter.device()->logicalDpiY() / 1440.0),
          // Pixels of an image, drawn as they are: a printer or a scaled painter gets its lines as lines.
          m_pixel(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster &&
                  painter.transform().type() <= QTransform::TxTranslate && painter.transform().dx() == std::round(painter.transform().dx()) &&
                  painter.transform().dy() == std::round(painter.transform().dy()))
    {
    }

    void operator()(const Sezione &, const Controllo &c, const QString &, const TestoAdattato &scritta, const QRectF &twips)
    {
        const QRectF box(twips.x() * m_scalaX, twips.y() * m_scalaY, twips.width() * m_scalaX, twips.height() * m_scalaY);
        if (c.tipo == TipoControllo::Linea) {
            linea(c.spessore, QLineF(box.topLeft(), box.bottomRight()));
            return;
        }
        tracciaLinee();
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
            break;
        }
    }

    // The lines gathered and not drawn yet.
    void tracciaLinee()
    {
        if (m_linee.empty())
            return;
        const QPen pennaLinee = penna(m_spessoreLinee);
        if (pennaLinee.widthF() > 0 && m_pixel) {
            // The lines across and down as rectangles, without the rasterizer; the others after.
            const bool smussato = m_p.testRenderHint(QPainter::Antialiasing);
            m_p.setRenderHint(QPainter::Antialiasing, false);
            const auto oblique = std::remove_if(m_linee.begin(), m_linee.end(),
                                                [&](const QLineF &l) { return lineaDiritta(l, pennaLinee); });
            m_linee.erase(oblique, m_linee.end());
            m_p.setRenderHint(QPainter::Antialiasing, smussato);
            // The others as the outline their pen covers: the rasterizer's own wide lines come out a
            // shade apart where a clip cuts them, and a page drawn by bands must match it drawn whole.
            if (!m_linee.empty()) {
                QPainterPath tratti;
                for (const QLineF &l : m_linee) {
                    tratti.moveTo(l.p1());
                    tratti.lineTo(l.p2());
                }
                m_p.fillPath(QPainterPathStroker(pennaLinee).createStroke(tratti), pennaLinee.color());
            }
        } else if (!m_linee.empty()) {
            m_p.setPen(pennaLinee);
            m_p.drawLines(m_linee.data(), int(m_linee.size()));
        }
        m_linee.clear();
    }

private:
    // A line across or down the page on a plain pixel surface, drawn as the antialiased rasterizer
    // covers it (the pen's rectangle, square ends included), its whole pixels and its edges' shares
    // filled as rectangles: a list's page rules a line under every row, and the rasterizer walks
    // each one's length at many times the cost. False for any other line.
    bool lineaDiritta(const QLineF &l, const QPen &pennaLinee)
    {
        if (l.dx() != 0 && l.dy() != 0)
            return false;
        const double meta = pennaLinee.widthF() / 2;
        const QRectF area = QRectF(l.p1(), l.p2()).normalized().adjusted(-meta, -meta, meta, meta);
        // The pixels a side covers in part, then whole, then in part again, with their shares.
        struct Fascia {
            int da, a;
            double quota;
        };
        const auto fasce = [](double inizio, double fine) {
            std::vector<Fascia> risultato;
            const int primo = int(std::floor(inizio)), ultimo = int(std::ceil(fine));
            if (ultimo - primo == 1) {
                risultato.push_back({primo, ultimo, fine - inizio});
                return risultato;
            }
            risultato.push_back({primo, primo + 1, primo + 1 - inizio});
            if (ultimo - primo > 2)
                risultato.push_back({primo + 1, ultimo - 1, 1.0});
            risultato.push_back({ultimo - 1, ultimo, fine - (ultimo - 1)});
            return risultato;
        };
        const QColor colore = pennaLinee.color();
        for (const Fascia &x : fasce(area.left(), area.right()))
            for (const Fascia &y : fasce(area.top(), area.bottom())) {
                const int alfa = qRound(x.quota * y.quota * colore.alphaF() * 255);
                if (alfa <= 0)
                    continue;
                QColor tinta = colore;
                tinta.setAlpha(alfa);
                m_p.fillRect(QRect(x.da, y.da, x.a - x.da, y.a - y.da), tinta);
            }
        return true;
    }

    // Lines that follow one another with the same thickness are drawn in one call, in their order:
    // a list's page rules hundreds of short lines, and each call sets the rasterizer up anew.
    void linea(int spessore, const QLineF &linea)
    {
        if (!m_linee.empty() && spessore != m_spessoreLinee)
            tracciaLinee();
        m_spessoreLinee = spessore;
        m_linee.push_back(linea);
    }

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
            m_p.setPen(penna(SpessoreBordo));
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
    std::vector<QLineF> m_linee;
    int m_spessoreLinee = 0;
    const Carattere *m_carattere = nullptr;
    double m_punti = 0;
    double m_scalaX;
    double m_scalaY;
    bool m_pixel;
};

// A painter clipped to a part of the page walks only the controls that reach into it, a pixel
// round it for antialiasing: what the clip keeps out would not show anyway. Twips from the corner.
std::optional<QRectF> inVista(const QPainter &painter)
{
    if (!painter.hasClipping())
        return std::nullopt;
    const QRectF clip = painter.clipBoundingRect().adjusted(-1, -1, 1, 1);
    const double twipsX = 1440.0 / painter.device()->logicalDpiX(), twipsY = 1440.0 / painter.device()->logicalDpiY();
    return QRectF(clip.x() * twipsX, clip.y() * twipsY, clip.width() * twipsX, clip.height() * twipsY);
}

} // namespace

void disegnaPagina(QPainter &painter, const ContestoPagina &contesto, const Pagina &pagina)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Pittore pittore(painter);
    percorriPagina(contesto, pagina, std::ref(pittore), inVista(painter));
    pittore.tracciaLinee();
    painter.restore();
}

} // namespace report
