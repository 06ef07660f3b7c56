#pragma once
// The per-user settings store of the program (application "QV2004"): text values by section and key.
#include <QString>

namespace impostazioni {

QString leggi(const QString &sezione, const QString &chiave, const QString &predefinito = {});
void salva(const QString &sezione, const QString &chiave, const QString &valore);

inline const QString Impostazioni = QStringLiteral("Impostazioni");
inline const QString Documenti = QStringLiteral("Documenti");
// The working year of the next start (section Impostazioni).
inline const QString AnnoRiferimento = QStringLiteral("Anno Riferimento");

// The database key: kept as a setting rather than in the code; its default opens the starter database.
QString chiaveDatabase();

} // namespace impostazioni

// The leading number of a text: blanks skipped, an optional sign, then the digits ("2005x" is 2005,
// "" and "abc" are 0).
qint64 Val(const QString &testo);
// The same with the decimals after a point: "2030.7x" is 2030.7, "20x7" is 20; digits beyond a
// double's range give an infinity.
double ValConDecimali(const QString &testo);
