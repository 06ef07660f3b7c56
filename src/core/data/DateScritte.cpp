/*
 * Writes dates as the "dd/mm/yyyy" text the boxes show, reads typed dates back, and narrows them
 * to the range every date box takes. LeggiData only parses. LeggiDataAmmessa adds the range check
 * on top of it. RifiutoData uses both so that a refusal can tell a date that does not exist from
 * one outside the range.
 */
#include "core/data/DateScritte.h"

#include "platform/Separatori.h"
#include "platform/db/DateMemorizzabili.h"

#include <QRegularExpression>

namespace date {

QString TestoData(const QDate &data)
{
    if (!data.isValid())
        return {};
    int anno = 0, mese = 0, giorno = 0;
    data.getDate(&anno, &mese, &giorno);
    // The ten-character build below needs exactly four year digits, so years outside 1000-9999 use
    // Qt's pattern instead; the first admitted date, year 100, is written this way.
    if (anno < 1000 || anno > 9999)
        return data.toString(QStringLiteral("dd/MM/yyyy"));
    // Built digit by digit: the lists of a year's instalments format tens of thousands of dates.
    const auto cifra = [](int n) { return QChar(char16_t(u'0' + n)); };
    const QChar sep = separatori::DataScritta;
    // For 5 March 2027 this gives '0','5',sep,'0','3',sep,'2','0','2','7'.
    const QChar testo[] = {cifra(giorno / 10), cifra(giorno % 10), sep, cifra(mese / 10), cifra(mese % 10),
                           sep, cifra(anno / 1000), cifra(anno / 100 % 10), cifra(anno / 10 % 10), cifra(anno % 10)};
    return QString(testo, 10);
}

std::optional<QDate> LeggiData(const QString &testo)
{
    // Any of the separators between the parts.
    static const QString separatore = QStringLiteral("[%1]").arg(QRegularExpression::escape(separatori::Data.toString()));
    // The whole trimmed text must match. Day and month take one or two digits each, and the
    // optional year takes exactly two or four. A three-digit year matches nothing, so "5/3/202"
    // gives no date.
    static const QRegularExpression forma(
        QStringLiteral(R"(^(\d{1,2})%1(\d{1,2})(?:%1(\d{2}|\d{4}))?$)").arg(separatore));
    const QRegularExpressionMatch parti = forma.match(testo.trimmed());
    if (!parti.hasMatch())
        return std::nullopt;
    // Used when the year is left out: "5/3" is 5 March of the current year.
    int anno = QDate::currentDate().year();
    if (const QString scritto = parti.captured(3); !scritto.isEmpty()) {
        anno = scritto.toInt();
        // "27" becomes 2027 and "45" becomes 1945.
        if (scritto.size() == 2)
            anno += anno < 30 ? 2000 : 1900;
    }
    // QDate rejects days the month lacks and months past 12, so "31/02/2024" and "5/13" both end
    // as no date here.
    const QDate data(anno, parti.captured(2).toInt(), parti.captured(1).toInt());
    if (!data.isValid())
        return std::nullopt;
    return data;
}

QDate PrimaDataAmmessa()
{
    // A date picker goes no further back.
    return QDate(100, 1, 1);
}

QDate UltimaDataAmmessa()
{
    return db::UltimaDataMemorizzabile();
}

bool DataAmmessa(const QDate &data)
{
    return data.isValid() && data >= PrimaDataAmmessa() && data <= UltimaDataAmmessa();
}

QString FuoriDalleDateAmmesse()
{
    return QStringLiteral("fuori dalle date ammesse (dal %1 al %2)")
        .arg(TestoData(PrimaDataAmmessa()), TestoData(UltimaDataAmmessa()));
}

std::optional<QDate> LeggiDataAmmessa(const QString &testo)
{
    const std::optional<QDate> data = LeggiData(testo);
    if (!data || !DataAmmessa(*data))
        return std::nullopt;
    return data;
}

QString RifiutoData(const QString &testo, const QString &resta)
{
    const QString scritto = testo.trimmed();
    // Nothing typed, or a date the box takes, produces no refusal text.
    if (scritto.isEmpty() || LeggiDataAmmessa(scritto))
        return {};
    // A text that parses but fails the range check is "outside the admitted dates"; anything else,
    // including text that does not parse at all, is reported as not existing.
    const QString motivo =
        LeggiData(scritto) ? QStringLiteral("è ") + FuoriDalleDateAmmesse() : QStringLiteral("non esiste");
    const QString seguito =
        resta.isEmpty() ? QStringLiteral("il campo resta vuoto") : QStringLiteral("resta il ") + resta;
    return QStringLiteral("La data \"%1\" %2: %3.").arg(scritto, motivo, seguito);
}

} // namespace date
