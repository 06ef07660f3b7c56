#pragma once
// The VAT detail text of a document window: one line of 54 characters and a CRLF per used VAT
// group, in fixed columns under the heading.
#include <QString>

namespace documenti {

class clsCalcoli;

// Code in columns 1-3, rate 5-8, description 10-24, taxable amount right-aligned in 26-39, tax
// right-aligned in 41-54; a longer code, rate or description is cut to its first characters, a
// longer amount is shown whole.
QString TestoDettagliIva(const clsCalcoli &calcoli);

// The heading shown above the text.
inline const QString IntestazioneDettagliIva = QStringLiteral("C.  Val. Descrizione         Imponibile       Imposta");

} // namespace documenti
