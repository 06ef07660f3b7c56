/*
 * Writes dates as dd/MM/yyyy and reads typed dates back, filling in the year when it is left out.
 */
#include "documents/data/TestoData.h"

#include <QRegularExpression>

namespace documenti {

QString TestoData(const QDate &data)
{
    // An invalid date gives an empty text.
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

std::optional<QDate> LeggiData(const QString &testo)
{
    // Accepts day and month of one or two digits, separated by slash or dash, and an optional year
    // of two or four digits.
    static const QRegularExpression forma(QStringLiteral(R"(^(\d{1,2})[/-](\d{1,2})(?:[/-](\d{2}|\d{4}))?$)"));
    const QRegularExpressionMatch parti = forma.match(testo.trimmed());
    if (!parti.hasMatch())
        return std::nullopt;
    int anno = QDate::currentDate().year();
    if (const QString scritto = parti.captured(3); !scritto.isEmpty()) {
        anno = scritto.toInt();
        // A two-digit year below 30 counts in the 2000s and any other in the 1900s: 25 becomes
        // 2025 and 85 becomes 1985.
        if (scritto.size() == 2)
            anno += anno < 30 ? 2000 : 1900;
    }
    const QDate data(anno, parti.captured(2).toInt(), parti.captured(1).toInt());
    // Numbers that make no real date, such as day 31 of month 2, are refused here.
    if (!data.isValid())
        return std::nullopt;
    return data;
}

} // namespace documenti
