#pragma once
// Rules of the payment-mode table beyond what the grid edits.
#include <QString>

namespace modModalitaPagamento {

// The ID of the schedule's placeholder row, which has no values of its own.
inline constexpr qint64 IDSegnaposto = -1;

// Why the payment mode cannot be deleted, or "" when it can: the placeholder row, a mode that a
// customer or a document refers to, and the last remaining mode are kept.
QString MotivoNonEliminabile(qint64 IDModalitaPagamento);

} // namespace modModalitaPagamento
