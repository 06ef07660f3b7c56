/*
 * Turns a line's quantity, price and discount into Italian-form text and reads a typed quantity
 * back. Quantities and discounts go through testoScalato, which prints a scaled integer with its
 * significant decimals only. Prices go through the shared amount formatter for the cents, with any
 * further digits added by hand.
 */
#include "documents/data/TestiDettaglio.h"

#include "core/data/modFunzioniComuni.h"

#include <cstdlib>

namespace documenti {

namespace {

// An integer scaled by `scala` (a power of ten) with the decimals it has, trailing zeros dropped.
QString testoScalato(std::int64_t valore, std::int64_t scala, int cifre)
{
    const bool negativo = valore < 0;
    // Negating in unsigned arithmetic gives the magnitude even for the most negative int64, where
    // signed negation would overflow.
    const std::uint64_t assoluto = negativo ? 0 - std::uint64_t(valore) : std::uint64_t(valore);
    QString testo = QString::number(assoluto / std::uint64_t(scala));
    // Zero-padding to the scale's digit count keeps leading zeros: 12500 at scale 1000 gives
    // "500", trimmed to "5", so the text is "12,5".
    QString decimali = QStringLiteral("%1").arg(assoluto % std::uint64_t(scala), cifre, 10, QLatin1Char('0'));
    while (decimali.endsWith(QLatin1Char('0')))
        decimali.chop(1);
    if (!decimali.isEmpty())
        testo += QLatin1Char(',') + decimali;
    return negativo ? QLatin1Char('-') + testo : testo;
}

} // namespace

std::optional<Quantita> LeggiQuantita(const QString &testo)
{
    const auto letto = modFunzioniComuni::LeggiImporto(testo);
    if (!letto)
        return std::nullopt;
    // Ten-thousandths to thousandths, half away from zero.
    const std::int64_t d = letto->decimillesimi();
    // The last digit is rounded half away from zero: 12345 becomes 1235 thousandths and -12345
    // becomes -1235.
    return Quantita::daMillesimi(d >= 0 ? (d + 5) / 10 : (d - 5) / 10);
}

QString TestoQuantita(Quantita quantita)
{
    return testoScalato(quantita.millesimi(), Quantita::Scala, 3);
}

QString TestoPrezzo(Valuta prezzo)
{
    static const QString Modello = QStringLiteral("###,###,##0.00");
    const std::int64_t d = prezzo.decimillesimi();
    // A price in whole cents needs only the formatter's two decimals.
    if (d % 100 == 0)
        return modFunzioniComuni::FormattaConModello(prezzo, Modello);
    // Keep the exact price rather than show a rounding of it: the cents, then the further digits.
    QString testo = modFunzioniComuni::FormattaConModello(Valuta::daDecimillesimi(d - d % 100), Modello);
    // The formatter can drop the sign when the cent part is zero: -50 ten-thousandths formats its
    // base 0 as "0,00", so the sign is put back and the result is "-0,005".
    if (d < 0 && !testo.startsWith(QLatin1Char('-')))
        testo.prepend(QLatin1Char('-'));
    // The third and fourth decimals are appended, dropping a trailing zero: 123450 gives "12,34"
    // plus "5", which is "12,345".
    QString altre = QString::number(std::llabs(d % 100)).rightJustified(2, QLatin1Char('0'));
    if (altre.endsWith(QLatin1Char('0')))
        altre.chop(1);
    return testo + altre;
}

QString TestoSconto(Percentuale sconto)
{
    return testoScalato(sconto.centesimi(), Percentuale::Scala, 2);
}

QString MessaggioNumeroErrato(const QString &messaggio, const QString &testo)
{
    // The message is unchanged unless a point stands where it cannot group thousands.
    if (!importi::PuntoFuoriPosto(testo))
        return messaggio;
    QString motivo = importi::MotivoNonImporto(testo);
    motivo[0] = motivo[0].toUpper();
    return messaggio + QLatin1Char('\n') + motivo + QLatin1Char('.');
}

} // namespace documenti
