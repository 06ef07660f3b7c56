/*
 * Serves the schedule grid from the instalments held in memory: the row count, each row's cells
 * and colour, the widest cell of a column, and a lookup by ID. Cells are rebuilt by celleGriglia
 * each time riga asks for them. Colours come from statoScadenza, using the date and warning days
 * fixed at construction.
 */
#include "schedule/data/RigheGriglia.h"

#include "documents/data/TestoData.h"
#include "platform/money/FormatoImporti.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <charconv>

namespace scadenzario {

using documenti::ElencoScadenze;

RigheGriglia::RigheGriglia(std::vector<RigaScadenza> righe, const QDate &oggi, int giorni)
    : m_righe(std::move(righe)), m_oggi(oggi), m_giorni(giorni)
{
}

int RigheGriglia::righe() const
{
    return int(m_righe.size());
}

ElencoScadenze::RigaCaricata RigheGriglia::riga(int indice) const
{
    // at() throws when the index is out of range.
    const RigaScadenza &r = m_righe.at(std::size_t(indice));
    return {r.saldato, celleGriglia(r), coloreScadenza(statoScadenza(r, m_oggi, m_giorni))};
}

// The texts celleGriglia makes, each measured without a string of its own where it is a number:
// a year's dates fall on a few hundred days, each measured once.
std::pair<int, qreal> RigheGriglia::piuLarga(int colonna, const std::vector<int> &indici,
                                             const ElencoScadenze::Larghezza &larghezza) const
{
    // The width of empty text stands in for an invalid date, a missing amount and the columns that
    // show no text.
    const qreal vuota = larghezza({});
    // The cache is keyed by Julian day and lasts only for this call.
    QHash<qint64, qreal> giorni;
    const auto data = [&](const QDate &giorno) {
        if (!giorno.isValid())
            return vuota;
        auto misurata = giorni.constFind(giorno.toJulianDay());
        if (misurata == giorni.cend())
            misurata = giorni.insert(giorno.toJulianDay(), larghezza(documenti::TestoData(giorno)));
        return *misurata;
    };
    importi::ImportoScritto scritto;
    const auto importo = [&](const std::optional<Valuta> &valore) {
        return valore ? larghezza(importi::ScriviImporto(*valore, scritto)) : vuota;
    };
    const auto intero = [&](qint64 numero) {
        // 24 characters hold any qint64 in decimal, since the largest takes 20 with its sign; the
        // digits are copied into `scritto` because larghezza takes a QStringView.
        char cifre[24];
        const char *const fine = std::to_chars(std::begin(cifre), std::end(cifre), numero).ptr;
        std::copy(static_cast<const char *>(cifre), fine, scritto.begin());
        return larghezza(QStringView(scritto.data(), fine - cifre));
    };
    const auto misura = [&](const RigaScadenza &r) {
        switch (colonna) {
        case ElencoScadenze::ColScadenza:
            return data(r.scadenza);
        case ElencoScadenze::ColAvere:
            return importo(r.avere);
        case ElencoScadenze::ColDare:
            return importo(r.dare);
        case ElencoScadenze::ColDataPagamento:
            return data(r.dataPagamento);
        case ElencoScadenze::ColDescrizione:
            return larghezza(r.descrizione);
        case ColNumero:
            return intero(r.numeroDocumento);
        case ColDataDocumento:
            return data(r.dataDocumento);
        case ColCliente:
            return larghezza(r.cliente);
        case ColPagamento:
            return larghezza(r.modalitaPagamento);
        case ColID:
            return intero(r.id);
        case ColRegistro:
            return intero(r.numeroRegistro);
        default: // the paid flag, which shows no text, and Saldo, left empty
            return vuota;
        }
    };
    // The result is a position within `indici`, not a row index, and it stays {-1, -1} when
    // `indici` is empty; with widths 5, 8 and 8 the result is {1, 8}, because only a strictly
    // wider text replaces the current one.
    std::pair<int, qreal> piuLarga{-1, -1};
    for (std::size_t i = 0; i < indici.size(); ++i)
        if (const qreal l = misura(m_righe.at(std::size_t(indici[i]))); l > piuLarga.second)
            piuLarga = {int(i), l};
    return piuLarga;
}

const RigaScadenza *RigheGriglia::conId(qint64 id) const
{
    // The search is linear and returns the first match.
    const auto trovata = std::find_if(m_righe.begin(), m_righe.end(), [id](const RigaScadenza &r) { return r.id == id; });
    return trovata == m_righe.end() ? nullptr : &*trovata;
}

} // namespace scadenzario
