#pragma once
// Fills a document window from a customer: found by the name typed (IDCliente 0) or the one given.
#include <QtGlobal>

namespace documenti {
class FormDocumento;
}

namespace modFunzioniComuni {

// `IDCliente` 0: searches the customers whose name begins with the name field's text, and returns
// through `IDCliente` the search's result (-1 nothing found, reported; -2 pick list cancelled,
// silent). Otherwise loads the given customer. `Modo` (1 or 2) changes nothing. Errors of the search
// reach the caller; the record shows its own.
void CercaCliente(documenti::FormDocumento &frm, int Modo, qint32 &IDCliente);

} // namespace modFunzioniComuni
