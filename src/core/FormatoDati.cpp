/*
 * Formats a grid column's values with a stored pattern: a Valuta, or any non-text value that
 * converts to a number, goes through FormattaConModello, and everything else is shown as the
 * standard delegate shows it.
 */
#include "core/FormatoDati.h"

#include "core/data/modFunzioniComuni.h"

FormatoDati::FormatoDati(const QString &modello, QObject *genitore) : QStyledItemDelegate(genitore), m_modello(modello)
{
}

QString FormatoDati::displayText(const QVariant &valore, const QLocale &locale) const
{
    if (valore.metaType() == QMetaType::fromType<Valuta>())
        return modFunzioniComuni::FormattaConModello(valore.value<Valuta>(), m_modello);
    bool numerico = false;
    const double numero = valore.toDouble(&numerico);
    // A string stays as typed even when it reads as a number, so only real numbers take the
    // pattern.
    if (!numerico || valore.metaType().id() == QMetaType::QString)
        return QStyledItemDelegate::displayText(valore, locale);
    return modFunzioniComuni::FormattaConModello(numero, m_modello);
}

namespace modFunzioniComuni {
FormatoDati *CreaFormatoDati(const QString &formato, QObject *genitore)
{
    return new FormatoDati(formato, genitore);
}
} // namespace modFunzioniComuni
