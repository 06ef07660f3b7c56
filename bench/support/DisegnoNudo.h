#pragma once
// What painting a list, a tree or a preview's page costs at the least, owing nothing to the
// program: the texts in sight when the program's view ended its first paint (the visible rows'
// cells and the headings; for a preview, its first page's texts), drawn again by plain
// QPainter::drawText calls, in the same fonts, each where the program's view put it, into a
// pixmap of the view's size. What to draw and where is read from the program's view once it has
// painted, outside any measure: only the drawing is bare.
#include <QFont>
#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QString>

#include "support/Misure.h"

#include <functional>
#include <vector>

class QAbstractItemView;
class QHeaderView;

namespace report {
class FinestraAnteprima;
}

namespace misure {

class DisegnoNudo
{
public:
    // The texts in sight in `vista`: the cells of its rows in sight and its headings, with their
    // fonts and where it drew them (elided as it elides them).
    void raccogli(const QAbstractItemView &vista);
    // The first page's texts of a preview, with their fonts, where its view drew them.
    void raccogliAnteprima(const report::FinestraAnteprima &finestra);
    bool raccolto() const { return !m_misura.isEmpty(); }
    int testi() const { return int(m_testi.size()); }

    // Draws every text collected into the pixmap, by plain QPainter::drawText calls: the measure.
    void disegna();
    // The same as a measure taking turns with the others (miglioriATurno): put right after the
    // measure that paints the list, it reads what `vista()` shows before its first turn.
    MisuraPreparata turno(std::function<const QAbstractItemView &()> vista);

    // For a sample measured in a fresh process: written by the process that collected them, read
    // by the one that draws them. Whether it went.
    bool salva(const QString &file) const;
    bool carica(const QString &file);

private:
    struct Testo {
        QPointF base; // where its baseline starts, in the pixmap
        int carattere;  // in m_caratteri
        QString testo;
    };
    void ricomincia(QSize misura);
    int carattere(const QFont &font);
    void aggiungi(const QFont &font, const QString &testo, const QRect &spazio, Qt::Alignment allineamento,
                  Qt::TextElideMode elisione, const QPoint &origine);
    void intestazione(const QHeaderView *intestazione, const QWidget &vista);

    QSize m_misura;
    std::vector<QFont> m_caratteri;
    std::vector<Testo> m_testi;
    QPixmap m_tela;
};

} // namespace misure
