#pragma once
// A payment mode as the due dates need it: the six day offsets and the base-date flag.
#include <QString>
#include <array>
#include <optional>

namespace documenti {

struct ModalitaPagamento {
    static constexpr int NumeroGiorni = 6;

    // GG-1 to GG-6; nothing for NULL. NULL and 0 both mean "no such instalment" when counting,
    // but a 0 still gives a due date (the base date) to the instalment at its position.
    // As stored, whatever their size: a count beyond the dates the program holds is told, not cut.
    std::array<std::optional<qint64>, NumeroGiorni> giorni{};
    // DF-FM; nothing for NULL.
    std::optional<QString> dfFm;

    // Offsets count from the document date only for exactly "DF"; anything else, "df" included,
    // counts from the end of the document's month.
    bool dallaDataDocumento() const { return dfFm && *dfFm == QLatin1String("DF"); }
};

// The payment mode keyed `id`; nothing when there is no such row. Database errors are thrown.
std::optional<ModalitaPagamento> LeggiModalitaPagamentoScadenze(qint64 id);

} // namespace documenti
