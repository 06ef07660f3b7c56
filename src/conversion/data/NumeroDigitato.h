#pragma once
// The document number the user types to pick a document: decimal digits only, leading zeros
// allowed, within a 32-bit whole number. Anything else is no number at all, so that "12abc" can
// never be taken for document 12.
#include <QString>
#include <optional>

namespace conversione {

// The number the text stands for; nothing when it is empty, holds anything but the digits 0-9 or
// exceeds the largest 32-bit whole number.
std::optional<qint32> NumeroDigitato(const QString &testo);

} // namespace conversione
