#pragma once
// What a span of the program's work asks of the database, recorded as it runs: the statements
// of every connection opened from the first recording on, with their bound values written in.
// A bare replay of that work runs them again through the plain library (ConnessioneNuda).
#include <QStringList>

#include <functional>

namespace misure {

// Runs `lavoro` and gives the statements it ran, in their order.
QStringList istruzioniDi(const std::function<void()> &lavoro);

} // namespace misure
