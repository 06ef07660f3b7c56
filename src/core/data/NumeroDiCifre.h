#pragma once
// A whole number typed as decimal digits only (leading zeros allowed), up to a largest value.
#include <QString>
#include <optional>

namespace modFunzioniComuni {

// The number the text stands for; nothing when it is empty, holds anything but the digits 0-9 or
// exceeds `massimo`.
std::optional<qint64> NumeroDiCifre(const QString &testo, qint64 massimo);

} // namespace modFunzioniComuni
