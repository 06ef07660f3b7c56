#pragma once
// Dates as the user types and reads them in the schedule: "dd/mm/yyyy".
#include <QDate>
#include <QString>
#include <optional>

namespace documenti {

// "15/01/2024"; the empty text for an invalid date.
QString TestoData(const QDate &data);

// A typed date, day first: day and month of one or two digits and a year of two or four, separated by
// "/" or "-"; without the year, the current one. Two-digit years 00-29 are 2000-2029, 30-99 the
// 1900s. Nothing for anything else, or a day the month lacks (31/02/2024).
std::optional<QDate> LeggiData(const QString &testo);

} // namespace documenti
