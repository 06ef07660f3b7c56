#pragma once
// The cells of the program's lists (pick lists, browser lists): plain texts, with a check box where
// the model gives one, drawn as the style draws an item but laid out once. The style's own item
// painting lays each text out three or four times at every paint (the check box's place, the
// text's place, the elision, the drawing), which makes painting a screenful of rows cost more
// than reading them; here each text is laid out once for its cell's width and font, and the
// layout is kept for the next paints (scrolling, selecting, the same list shown again). A cell's
// size is the style's for its font and check box, plus its text's width, without a layout. The
// model's text colour is not set into a copy of the palette for every cell, the style is not asked
// for a background a plain cell has not got, and a check box is drawn by the style once per look.
// Cells with an icon, wrapped or multi-line text, the focus frame or an editor are left to the style.
#include <QCache>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>
#include <QPalette>
#include <QPixmap>
#include <QTextLayout>

#include <vector>

namespace ui {

class DelegatoElenco : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The width sizeHint() gives the cell, reading of the model only the roles the width depends
    // on: the lists measure every cell in sight after each change of their rows.
    int larghezza(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    // A text laid out for a cell: the text, its font, the room it has, its alignment and how it is elided.
    struct Chiave {
        QString testo;
        QFont carattere;
        int larghezza = 0;
        int allineamento = 0;
        int elisione = 0;
        bool operator==(const Chiave &altra) const = default;
    };
    // What a cell's size depends on besides its text's width.
    struct ChiaveMisura {
        QFont carattere;
        int caratteristiche = 0;
        int direzione = 0;
        bool decorazioneSelezionata = false;
        bool operator==(const ChiaveMisura &altra) const = default;
    };

    // A check box's look.
    struct ChiaveSpunta {
        const QStyle *stile = nullptr;
        qint64 tavolozza = 0; // the palette's cache key
        QSize lato;
        int stato = 0;
        qreal scala = 1;
        bool operator==(const ChiaveSpunta &altra) const = default;
    };
    // A text in a font, for the width it needs.
    struct ChiaveTesto {
        QString testo;
        QFont carattere;
        bool operator==(const ChiaveTesto &altra) const = default;
    };

private:
    // A cell's text as drawn: its glyphs placed in the cell's width, and the room they take.
    struct Impaginato {
        QList<QGlyphRun> glifi;
        QSize misura;
        QRectF inchiostro; // what the glyphs cover, from the layout's origin: an accent can reach above the line
    };
    const Impaginato &impaginato(const QStyleOptionViewItem &cella, int larghezza) const;
    const QPalette &tavolozzaCon(const QPalette &tavolozza, const QBrush &pennello) const;
    const QPixmap &spuntaDisegnata(const QStyleOptionViewItem &spunta, QPainter *painter, const QStyle *stile) const;
    // The style's size of a cell like `base` in that font and with those features, its text empty.
    QSize misuraVuota(const QStyleOptionViewItem &base, const QFont &carattere,
                      QStyleOptionViewItem::ViewItemFeatures caratteristiche) const;
    int larghezzaTesto(const QString &testo, const QFont &carattere) const;

    struct Tavolozza {
        QPalette base; // kept so that its cache key stays its own
        QBrush colore;
        QPalette fatta;
    };

    mutable QCache<Chiave, Impaginato> m_impaginati{2000}; // a few screenfuls of cells
    mutable QHash<ChiaveMisura, QSize> m_misureVuote; // the style's size of a cell with an empty text
    mutable QCache<ChiaveTesto, int> m_larghezze{2000}; // texts' widths, measured again at every layout
    mutable std::vector<Tavolozza> m_tavolozze;          // a few colours of text
    mutable QHash<ChiaveSpunta, QPixmap> m_spunte;       // check boxes as drawn
};

size_t qHash(const DelegatoElenco::Chiave &chiave, size_t seme = 0);
size_t qHash(const DelegatoElenco::ChiaveMisura &chiave, size_t seme = 0);
size_t qHash(const DelegatoElenco::ChiaveTesto &chiave, size_t seme = 0);
size_t qHash(const DelegatoElenco::ChiaveSpunta &chiave, size_t seme = 0);

} // namespace ui
