#pragma once
// Dates as the user types and reads them: "dd/mm/yyyy".
#include <QDate>
#include <QString>
#include <optional>

namespace date {

// "15/01/2024"; the empty text for an invalid date.
QString TestoData(const QDate &data);

// A typed date, day first: day and month of one or two digits and a year of two or four, separated by
// any of the date separators ("5.3.2027", "5-3-27"); without the year, the current one. Two-digit
// years 00-29 are 2000-2029, 30-99 the 1900s. Nothing for anything else, or a day the month lacks
// (31/02/2024).
std::optional<QDate> LeggiData(const QString &testo);

// The dates every date box takes: from the first a date picker can show to the last the database
// stores. A date outside them is refused as such, not as a date that does not exist.
QDate PrimaDataAmmessa();  // 01/01/0100
QDate UltimaDataAmmessa(); // 31/12/9999
bool DataAmmessa(const QDate &data);
// "fuori dalle date ammesse (dal 01/01/0100 al 31/12/9999)", as a refusal says it.
QString FuoriDalleDateAmmesse();
// A typed date (LeggiData) that the date boxes take: nothing for no date, or one outside them.
std::optional<QDate> LeggiDataAmmessa(const QString &testo);
// How every date box refuses a typed date that it does not take, `resta` being the date it keeps as
// shown ("" for none): "La data "31/02/25" non esiste: resta il 05/12/2026.". Empty when it takes
// the text: a date it takes, or nothing typed.
QString RifiutoData(const QString &testo, const QString &resta);

} // namespace date
