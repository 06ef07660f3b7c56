/*
 * Sums cached advances for Latin-1 characters and measures the whole string otherwise; the UTF-8
 * overload sums ASCII bytes without decoding.
 */
#include "platform/ui/LarghezzaTesti.h"

namespace ui {

LarghezzaTesti::LarghezzaTesti(const QFont &carattere) : m_metriche(carattere)
{
    for (char16_t c = 0; c < 256; ++c)
        m_avanzamenti[c] = m_metriche.horizontalAdvance(QChar(c));
}

qreal LarghezzaTesti::larghezza(QStringView testo) const
{
    qreal larghezza = 0;
    for (const QChar c : testo) {
        // One character past Latin-1 drops the partial sum and measures the whole text.
        if (c.unicode() >= 256)
            return m_metriche.horizontalAdvance(testo.toString());
        larghezza += m_avanzamenti[c.unicode()];
    }
    return larghezza;
}

qreal LarghezzaTesti::larghezza(QByteArrayView utf8) const
{
    qreal larghezza = 0;
    for (const char c : utf8) {
        // A byte of 0x80 or above starts a multi-byte sequence, so the text is decoded first.
        if (static_cast<unsigned char>(c) >= 0x80)
            return this->larghezza(QStringView(QString::fromUtf8(utf8)));
        larghezza += m_avanzamenti[static_cast<unsigned char>(c)];
    }
    return larghezza;
}

} // namespace ui
