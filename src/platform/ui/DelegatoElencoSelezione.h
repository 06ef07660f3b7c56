#pragma once
// The cells of a pick list: plain texts, drawn as the style draws an item's text, but laid out
// once. The style's own item painting measures and shapes each text two or three times (size,
// elision, drawing) at every paint, which makes painting a screenful of rows cost more than
// reading them; here each text is laid out once for its cell's width and the layout is kept
// for the next paints (scrolling, selecting, the same list shown again).
// Cells with an icon, a check box or the focus frame are left to the style.
#include <QCache>
#include <QFont>
#include <QString>
#include <QStyledItemDelegate>
#include <QTextLayout>

namespace ui {

class DelegatoElencoSelezione : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // A text laid out for a cell: the text, the room it has, its alignment and how it is elided.
    struct Chiave {
        QString testo;
        int larghezza = 0;
        int allineamento = 0;
        int elisione = 0;
        bool operator==(const Chiave &altra) const = default;
    };

private:
    const QTextLayout &impaginato(const QStyleOptionViewItem &cella, int larghezza) const;

    mutable QCache<Chiave, QTextLayout> m_impaginati{2000}; // a few screenfuls of cells
    mutable QFont m_caratteri;                               // the font they were laid out in
};

size_t qHash(const DelegatoElencoSelezione::Chiave &chiave, size_t seme = 0);

} // namespace ui
