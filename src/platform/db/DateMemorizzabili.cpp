/*
 * Bounds the dates that fit a four-digit ISO year, and checks that a date is valid and lies within
 * them.
 */
#include "platform/db/DateMemorizzabili.h"

namespace db {

QDate PrimaDataMemorizzabile()
{
    return QDate(1, 1, 1);
}

QDate UltimaDataMemorizzabile()
{
    return QDate(9999, 12, 31);
}

bool DataMemorizzabile(const QDate &data)
{
    return data.isValid() && data >= PrimaDataMemorizzabile() && data <= UltimaDataMemorizzabile();
}

} // namespace db
