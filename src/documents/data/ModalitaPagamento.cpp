/*
 * Reads one payment mode by its ID through a prepared query, turning the six day columns and the
 * DF-FM column into a ModalitaPagamento.
 */
#include "documents/data/ModalitaPagamento.h"

#include "core/data/modMain.h"
#include "platform/db/Query.h"

namespace documenti {

std::optional<ModalitaPagamento> LeggiModalitaPagamentoScadenze(qint64 id)
{
    auto riga = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT \"GG-1\", \"GG-2\", \"GG-3\", \"GG-4\", \"GG-5\", \"GG-6\", \"DF-FM\" "
                       "FROM ModalitaPagamento WHERE IDmodalitaPagamento = ?"));
    riga.bind(1, id);
    if (!riga.next())
        return std::nullopt;
    ModalitaPagamento modalita;
    for (int k = 0; k < ModalitaPagamento::NumeroGiorni; ++k)
        if (!riga.isNull(k))
            modalita.giorni[std::size_t(k)] = riga.intero(k);
    // The flag column sits right after the six day columns, so its index is NumeroGiorni.
    if (!riga.isNull(ModalitaPagamento::NumeroGiorni))
        modalita.dfFm = riga.testo(ModalitaPagamento::NumeroGiorni);
    return modalita;
}

} // namespace documenti
