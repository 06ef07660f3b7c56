#pragma once
// The company logo of the invoice-type documents: when the logo file exists it takes the place of
// the company text in the heading (the province stays); otherwise the text prints and no picture.
// Decided at each print by the file alone.
#include "printing/data/PreparazioneStampa.h"

#include <vector>

namespace modStampe {

// The changes to the section "H" of an invoice, pro-forma or deferred-invoice layout. A logo file
// that cannot be read as a picture is left out, after one message titled `titolo`: the company
// text prints in its place.
std::vector<ImpostazioneControllo> ImpostaLogoDocumento(const QString &titolo);

} // namespace modStampe
