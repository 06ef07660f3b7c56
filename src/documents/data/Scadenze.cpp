/*
 * Works out a document's instalments from its payment-mode row: how many there are, each one's due
 * date, whether that date falls outside the storable range, and each one's share of the total.
 * Every public function reads offsets through giorniDellaRata, which takes the offset by its
 * position in giorni, and counts from baseDelleScadenze. GeneraScadenze builds the list without
 * checks. GeneraScadenzeDaRegistrare first checks every instalment and then delegates, so a
 * refusal leaves nothing built.
 */
#include "documents/data/Scadenze.h"

#include "documents/data/TestoData.h"
#include "platform/Errore.h"
#include "platform/db/DateMemorizzabili.h"

#include <cstdint>

namespace documenti {

namespace {

// Cents divided by a count, half away from zero.
std::int64_t centesimiDivisi(std::int64_t centesimi, std::int64_t n)
{
    // The rounding works on the absolute value and the sign is put back after, so -1001 and 1001
    // round alike; n must be positive, which NumeroRate's result always is.
    const std::int64_t modulo = centesimi < 0 ? -centesimi : centesimi;
    // Adding n before dividing by 2n rounds half up: 1001 cents over 2 gives (2002+2)/4 = 501, and
    // 1000 over 3 gives 2003/6 = 333.
    const std::int64_t quoto = (2 * modulo + n) / (2 * n);
    return centesimi < 0 ? -quoto : quoto;
}

// The date the offsets count from: the document's, or the last day of its month.
QDate baseDelleScadenze(const ModalitaPagamento &modalita, const QDate &dataDocumento)
{
    // When counting from month end, a document dated the 10th of a 30-day month counts from the
    // 30th.
    return modalita.dallaDataDocumento() ? dataDocumento
                                         : QDate(dataDocumento.year(), dataDocumento.month(), dataDocumento.daysInMonth());
}

// The offset of instalment `rata`, when it has one and a valid date to count from.
std::optional<qint64> giorniDellaRata(const std::optional<ModalitaPagamento> &modalita, const QDate &dataDocumento,
                                      int rata)
{
    // Nothing for no row, a position outside 1 to NumeroGiorni, or an invalid document date;
    // otherwise the stored offset, which is itself empty when it is NULL.
    if (!modalita || rata < 1 || rata > ModalitaPagamento::NumeroGiorni || !dataDocumento.isValid())
        return std::nullopt;
    return modalita->giorni[std::size_t(rata - 1)];
}

} // namespace

int NumeroRate(const std::optional<ModalitaPagamento> &modalita)
{
    if (!modalita)
        return 1;
    // Only offsets that are set and not 0 count; positions are not compacted, so the count can
    // differ from the positions that hold them.
    int rate = 0;
    for (const auto &giorni : modalita->giorni)
        if (giorni && *giorni != 0)
            ++rate;
    // With no counted offset there is still one instalment, carrying the whole total.
    return rate == 0 ? 1 : rate;
}

QDate DataScadenza(const std::optional<ModalitaPagamento> &modalita, const QDate &dataDocumento, int rata)
{
    const std::optional<qint64> giorni = giorniDellaRata(modalita, dataDocumento, rata);
    if (!giorni)
        return {};
    // An offset of 0 gives the base date itself.
    return baseDelleScadenze(*modalita, dataDocumento).addDays(*giorni);
}

std::optional<QString> ScadenzaFuoriDate(const std::optional<ModalitaPagamento> &modalita, const QDate &dataDocumento,
                                         int rata)
{
    const std::optional<qint64> giorni = giorniDellaRata(modalita, dataDocumento, rata);
    if (!giorni)
        return std::nullopt;
    // Compared as counts of days: the date itself may lie beyond any date there is.
    const QDate base = baseDelleScadenze(*modalita, dataDocumento);
    // daysTo on the storable bounds is compared with the offset instead of calling addDays, which
    // could not represent a date that far out.
    if (*giorni > base.daysTo(db::UltimaDataMemorizzabile()))
        return QStringLiteral("oltre il ") + TestoData(db::UltimaDataMemorizzabile());
    // The upper bound is tested first, so an offset is reported as past the last date before being
    // tested against the first.
    if (*giorni < base.daysTo(db::PrimaDataMemorizzabile()))
        return QStringLiteral("prima del ") + TestoData(db::PrimaDataMemorizzabile());
    return std::nullopt;
}

std::vector<Scadenza> GeneraScadenze(const std::optional<ModalitaPagamento> &modalita, const QDate &dataDocumento,
                                     int numeroRegistro, Valuta totale)
{
    const int rate = NumeroRate(modalita);
    // Rounding to the cent before dropping the last two ten-thousandths keeps the cents exact.
    const std::int64_t centesimi = totale.arrotondataAlCentesimo().decimillesimi() / 100;
    const std::int64_t quota = centesimiDivisi(centesimi, rate);
    std::vector<Scadenza> scadenze;
    scadenze.reserve(std::size_t(rate));
    for (int r = 1; r <= rate; ++r) {
        // The last instalment takes the remainder: 1000 cents over 3 gives 333, 333, then 1000 -
        // 666 = 334, so the shares add up to the total.
        const std::int64_t importo = r < rate ? quota : centesimi - quota * (rate - 1);
        Scadenza scadenza;
        scadenza.data = DataScadenza(modalita, dataDocumento, r);
        (numeroRegistro == 1 ? scadenza.avere : scadenza.dare) = Valuta::daCentesimi(importo);
        scadenze.push_back(scadenza);
    }
    return scadenze;
}

std::vector<Scadenza> GeneraScadenzeDaRegistrare(const std::optional<ModalitaPagamento> &modalita,
                                                 const QDate &dataDocumento, int numeroRegistro, Valuta totale)
{
    const int rate = NumeroRate(modalita);
    for (int r = 1; r <= rate; ++r) {
        // A row whose offset at this position is NULL is refused; with no row at all the
        // instalment is accepted and keeps an invalid date.
        if (modalita && !giorniDellaRata(modalita, dataDocumento, r))
            throw Errore(Errore::TipoNonCorrispondente,
                         QStringLiteral("La modalità di pagamento non dà giorni alla rata %1 (GG-%1 vuoto): la rata "
                                        "sarebbe senza scadenza, e non verrebbe registrata. Correggere i giorni in "
                                        "\"Modalita pagamento\".")
                             .arg(r));
        // For the same instalment, the empty-offset check comes before the range check.
        if (const std::optional<QString> fuori = ScadenzaFuoriDate(modalita, dataDocumento, r))
            throw Errore(Errore::Overflow,
                         QStringLiteral("Overflow: la modalità di pagamento dà alla rata %1 (GG-%1, %2 giorni) una "
                                        "scadenza %3, fuori dalle date che il programma registra. Correggere i giorni "
                                        "in \"Modalita pagamento\".")
                             .arg(r)
                             .arg(*modalita->giorni[std::size_t(r - 1)])
                             .arg(*fuori));
    }
    // Reached only when every instalment passed both checks, so nothing is generated for a refused
    // document.
    return GeneraScadenze(modalita, dataDocumento, numeroRegistro, totale);
}

} // namespace documenti
