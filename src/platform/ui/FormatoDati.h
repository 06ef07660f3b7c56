#pragma once
// The display format of a grid column: shows its numbers and amounts with a pattern such as
// "#,##0.00" in Italian form, leaving the stored values untouched.
#include <QStyledItemDelegate>

class FormatoDati : public QStyledItemDelegate
{
    Q_OBJECT
public:
    FormatoDati(const QString &modello, QObject *genitore);
    QString displayText(const QVariant &valore, const QLocale &locale) const override;
    const QString &modello() const { return m_modello; }

private:
    QString m_modello;
};
