#pragma once
// The dates the database can hold: stored as ISO text yyyy-mm-dd, so that they sort and compare as
// text, a date has a year of four digits, from 1 to 9999.
#include <QDate>

namespace db {

QDate PrimaDataMemorizzabile();  // 01/01/0001
QDate UltimaDataMemorizzabile(); // 31/12/9999

// A valid date within the two.
bool DataMemorizzabile(const QDate &data);

} // namespace db
