#pragma once
// Text comparison without regard to case or accents ("città" = "CITTÀ" = "Citta"),
// the way the program's searches and unique names expect it.
#include <QByteArrayView>
#include <QString>

struct sqlite3;

namespace db {

// The text reduced to the form two equal-looking texts share: accents dropped, case folded.
QString piegaTesto(const QString &testo);

// Appends piegaTesto() of a UTF-8 text to `destinazione`: a Latin text folded letter by letter
// through a table, without decoding it first; any other text the general way.
void accodaTestoPiegato(QByteArrayView utf8, QString &destinazione);

// Orders two UTF-8 texts like the collation does (<0, 0, >0).
int confrontaTesti(const char *a, int lunghezzaA, const char *b, int lunghezzaB);

// LIKE with "%" for any run and "_" for one character, without regard to case or accents.
bool corrispondeModello(const QString &testo, const QString &modello, QChar escape = QChar());

// The name the schema's text columns give the collation. It is ours, not a redefined NOCASE:
// a tool without it refuses to compare those columns instead of misreading their indexes.
inline constexpr char NomeCollazione[] = "QVNOCASE";

// Registers the collation and replaces like() on a connection with the folding versions above.
void registraConfronti(sqlite3 *handle);

} // namespace db
