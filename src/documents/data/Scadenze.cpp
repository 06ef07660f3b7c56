#include "documents/data/Scadenze.h"

#include <cstdint>

namespace documenti {

namespace {

// Cents divided by a count, half away from zero.
std::int64_t centesimiDivisi(std::int64_t centesimi, std::int64_t n)
{
    const std::int64_t modulo = centesimi < 0 ? -centesimi : centesimi;
    const std::int64_t quoto = (2 * modulo + n) / (2 * n);
    return centesimi < 0 ? -quoto : quoto;
}

} // namespace

int NumeroRate(const std::optional<ModalitaPagamento> &modalita)
{
    if (!modalita)
        return 1;
    int rate = 0;
    for (const auto &giorni : modalita->giorni)
        if (giorni && *giorni != 0)
            ++rate;
    return rate == 0 ? 1 : rate;
}

QDate DataScadenza(const std::optional<ModalitaPagamento> &modalita, const QDate &dataDocumento, int rata)
{
    if (!modalita || rata < 1 || rata > ModalitaPagamento::NumeroGiorni || !dataDocumento.isValid())
        return {};
    const auto &giorni = modalita->giorni[std::size_t(rata - 1)];
    if (!giorni)
        return {};
    const QDate base = modalita->dallaDataDocumento()
                           ? dataDocumento
                           : QDate(dataDocumento.year(), dataDocumento.month(), dataDocumento.daysInMonth());
    return base.addDays(*giorni);
}

std::vector<Scadenza> GeneraScadenze(const std::optional<ModalitaPagamento> &modalita, const QDate &dataDocumento,
                                     int numeroRegistro, Valuta totale)
{
    const int rate = NumeroRate(modalita);
    const std::int64_t centesimi = totale.arrotondataAlCentesimo().decimillesimi() / 100;
    const std::int64_t quota = centesimiDivisi(centesimi, rate);
    std::vector<Scadenza> scadenze;
    scadenze.reserve(std::size_t(rate));
    for (int r = 1; r <= rate; ++r) {
        const std::int64_t importo = r < rate ? quota : centesimi - quota * (rate - 1);
        Scadenza scadenza;
        scadenza.data = DataScadenza(modalita, dataDocumento, r);
        (numeroRegistro == 1 ? scadenza.avere : scadenza.dare) = Valuta::daCentesimi(importo);
        scadenze.push_back(scadenza);
    }
    return scadenze;
}

} // namespace documenti
