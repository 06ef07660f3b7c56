#pragma once
// Fixed-width text columns (the VAT breakdown of the document windows).
#include <QString>

namespace modMain {

// `Testo` padded on the right with the first character of `Carattere` to exactly `Lunghezza`
// characters; a longer text is cut to its first `Lunghezza` characters.
QString AllineaSinistra(const QString &Testo, int Lunghezza, const QString &Carattere);
// The same, padded on the left; a longer text also keeps its first characters.
QString AllineaDestra(const QString &Testo, int Lunghezza, const QString &Carattere);

} // namespace modMain
