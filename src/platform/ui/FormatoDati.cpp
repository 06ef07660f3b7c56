/*
 * Shows a grid column's amounts and numbers through its pattern m_modello. Any other value keeps
 * the base delegate's text, and the stored data is never changed.
 */
#include "platform/ui/FormatoDati.h"

#include "platform/money/FormatoImporti.h"

FormatoDati::FormatoDati(const QString &modello, QObject *genitore) : QStyledItemDelegate(genitore), m_modello(modello)
{
}

QString FormatoDati::displayText(const QVariant &valore, const QLocale &locale) const
{
    if (valore.metaType() == QMetaType::fromType<Valuta>())
        return importi::FormattaConModello(valore.value<Valuta>(), m_modello);
    bool numerico = false;
    const double numero = valore.toDouble(&numerico);
    // A QString such as "3" converts to a number, yet it is still shown as typed.
    if (!numerico || valore.metaType().id() == QMetaType::QString)
        return QStyledItemDelegate::displayText(valore, locale);
    return importi::FormattaConModello(numero, m_modello);
}
