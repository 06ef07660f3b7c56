#pragma once
// The separators of the values the user types, in one place for every box, key filter and reading:
// a date's parts ("15/01/2005", "15-01-2005", "15.01.2005"), an amount's decimal comma, the point
// that groups thousands and the minus sign ("-1.234,56").
#include <QChar>
#include <QStringView>

namespace separatori {

// Between a date's day, month and year; the first is the one a date is written with.
inline constexpr QStringView Data = u"/-.";
inline constexpr QChar DataScritta = u'/';
inline bool diData(QChar carattere)
{
    return Data.contains(carattere);
}

// The digits a value is typed with: 0 to 9, no other script's.
inline bool cifra(QChar carattere)
{
    return carattere >= u'0' && carattere <= u'9';
}

inline constexpr QChar Decimali = u',';
inline constexpr QChar Migliaia = u'.';
inline constexpr QChar Meno = u'-';

} // namespace separatori
