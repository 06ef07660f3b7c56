#pragma once
// Amounts as the user sees and types them: Italian form (1.234,50), whatever the system's locale;
// and the numbers kept as doubles that are typed the same way.
// Beside the money type, so that every layer (the lists of the platform included) shows and reads
// amounts the same way.
#include "platform/money/SommaImporti.h"
#include "platform/money/Valuta.h"

#include <QString>
#include <QStringView>
#include <QVariant>
#include <array>
#include <optional>

namespace importi {

// The display text of an amount, rounded half away from zero to cents: "1.234,50", "-0,50".
// Accepts a Valuta, a number or a numeric text (also a text it made itself). The empty text and
// NULL give the empty value (an invalid QVariant); a text that is not a number throws error 13.
QVariant FormattaImporto(const QVariant &valore);
// As FormattaImporto, without the empty-value test: the empty text is error 13 too.
QString FormattaValuta(const QVariant &valore);
// A total, however large, in the same form: "1.234,50".
QString FormattaSomma(SommaImporti somma);
// An amount's display text (FormattaValuta's) written into `testo` rather than into a new string,
// for a list that measures thousands of them: the characters written, as long as `testo` lives.
using ImportoScritto = std::array<char16_t, 28>;
QStringView ScriviImporto(Valuta importo, ImportoScritto &testo);

// The regional text-to-amount conversion: points group thousands, the comma separates decimals,
// an optional euro sign, a leading or trailing minus. Rounded half away from zero to four decimals.
// Nothing when the text is not an amount, or one beyond what an amount column holds. A point
// stands only where it groups thousands ("1.234", "12.345.678,5"): "1.5", "12.5" or "0.500" is no
// amount, rather than another number than the one the user meant.
std::optional<Valuta> LeggiImporto(const QString &testo);
// A number typed as an amount is (the same rules) read as a double, not rounded: "0,12345" is
// 0.12345. Nothing when the text is no such number, or one beyond a double's range.
std::optional<double> LeggiNumero(const QString &testo);
// A double written so that LeggiNumero reads it back the same: its shortest exact digits, a decimal
// comma, no grouping and no exponent ("0,12345", "1000000000000000", "-2,5").
QString TestoNumeroEsatto(double numero);
// A text written as an amount whose value is beyond what an amount column holds.
bool ImportoFuoriLimite(const QString &testo);
// A text that would be an amount but for a point where no thousands separator can stand ("1.5").
bool PuntoFuoriPosto(const QString &testo);
// Why a text is not an amount, to end a message ("non e' un importo (si scrive 1.234,56)"); empty
// when it is one.
QString MotivoNonImporto(const QString &testo);

// The length of the longest amount a column of amounts holds, shown with `modello`: an amount box
// that takes this many characters never cuts an amount.
int LunghezzaMassimaImporto(const QString &modello);

// A number shown with a display pattern like "###,###,##0.00": a comma in the pattern groups
// thousands, the zeros and hashes after the point give the decimals. Italian separators.
QString FormattaConModello(double numero, const QString &modello);
QString FormattaConModello(Valuta importo, const QString &modello);
QString FormattaConModello(SommaImporti somma, const QString &modello);
// A whole number, however large, with its thousands grouped: "1.234.567".
QString FormattaIntero(SommaImporti::Intero numero);

} // namespace importi
