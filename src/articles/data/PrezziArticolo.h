#pragma once
// The ten prices of an article (ListiniPrezzi, lists 1 to 10) as the article cards show them:
// one text per price box, "###,###,##0.00" in Italian form.
#include "platform/money/Valuta.h"

#include <QString>
#include <array>
#include <optional>

namespace modFunzioniComuni {

inline constexpr int NumeroListini = 10;
using PrezziListini = std::array<QString, NumeroListini>;
// The stored prices as loaded: a price kept to four decimals shows rounded to cents.
using PrezziEsatti = std::array<std::optional<Valuta>, NumeroListini>;
// How a price box shows its price.
inline const QString ModelloPrezzo = QStringLiteral("###,###,##0.00");
// The price box of list index + 1 as messages name it: "Prezzo del listino 3".
QString NomePrezzo(int indice);

// Replaces the article's prices with the ten texts, inside the caller's transaction. A blank text
// becomes "0,00" in `txtEuro` (the card shows it). False after an error (a text that is not an
// amount, or one beyond what the column holds, is error 13 naming its box), which it has shown;
// the caller then rolls back. A text still showing the loaded price in `caricati` stores that
// price exactly, not its rounding to cents.
bool RegistraPrezziArticolo(qint64 IDArticolo, PrezziListini &txtEuro, const PrezziEsatti &caricati = {});

// The stored prices formatted, "" for a list without a price; `esatti` receives the stored
// values. Database errors, and a stored price that is not a number (13), are thrown, so that a
// card never takes a failed load for empty prices.
PrezziListini CaricaPrezziArticolo(qint64 IDArticolo, PrezziEsatti *esatti = nullptr);

// True when an article other than `IDArticolo` (-1: one not stored yet) has the code, compared
// without regard to case or accents. Errors are thrown.
bool VerificaCodiceArticoloDuplicato(const QString &Codice, qint64 IDArticolo);

} // namespace modFunzioniComuni
