#pragma once
// Rules of the payment-mode table beyond what the grid edits.
#include <QString>

namespace modModalitaPagamento {

// The ID of the schedule's placeholder row, which has no values of its own.
inline constexpr qint64 IDSegnaposto = -1;

// The most days GG-1 to GG-6 take: the span of the dates the database holds, so that an
// instalment counted from some document date can fall within them. Fewer than 0 are refused too.
qint64 GiorniMassimi();

// Why `giorni` cannot go into the day column `colonna` ("GG-1" to "GG-6"), or "" when it can.
QString MotivoGiorniRifiutati(const QString &colonna, qint64 giorni);

// Why the payment mode cannot be deleted, or "" when it can: the placeholder row, a mode that a
// customer or a document refers to, and the last remaining mode are kept.
QString MotivoNonEliminabile(qint64 IDModalitaPagamento);

} // namespace modModalitaPagamento
