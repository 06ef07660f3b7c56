#pragma once
// The width of many short texts in one font, summed from each letter's advance: Latin-1 letters
// from a table read once, any other text measured whole. Finds the widest of thousands of cells
// without laying each one out; the text laid out (pairs of letters set closer or wider) may
// differ from the sum by a little either way, so the winner is measured again whole by its user.
#include <QFontMetricsF>
#include <QByteArrayView>
#include <QStringView>

#include <array>

namespace ui {

class LarghezzaTesti
{
public:
    explicit LarghezzaTesti(const QFont &carattere);

    qreal larghezza(QStringView testo) const;
    // The same for a text in UTF-8: ASCII summed in place, anything else decoded first.
    qreal larghezza(QByteArrayView utf8) const;
    const QFontMetricsF &metriche() const { return m_metriche; }

private:
    QFontMetricsF m_metriche;
    std::array<qreal, 256> m_avanzamenti{};
};

} // namespace ui
