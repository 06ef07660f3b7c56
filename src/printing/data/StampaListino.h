#pragma once
// The data side of the price-list print: every article of one list with its code, description,
// unit, VAT rate and price, optionally only those whose code or description contains a text,
// sorted by code or description. The engine breaks the pages (flat mode).
#include "platform/db/Query.h"
#include "printing/data/IntestazioneListino.h"
#include "printing/data/PreparazioneStampa.h"

#include <QString>
#include <optional>

namespace modStampe {

// `ordine` 0 sorts by code, 1 by description, anything else leaves the order to the database.
// `campo` is "CodiceMagazzino", "DescrizionePrincipale" or empty; with an empty `campo` or `testo`
// nothing is filtered, and `testo` is matched literally (quotes, "%" and "_" included). Any other
// field throws Errore 3265. Nothing, after telling the user, when no article matches.
// The price-list query alone, parameters bound, on the program's connection: the rows the print
// shows, with the same arguments as PreparaStampaListino.
db::Query QueryListino(int idListino, int ordine, const QString &campo, const QString &testo);

std::optional<PreparazioneStampa> PreparaStampaListino(int idListino, int ordine, const QString &campo,
                                                       const QString &testo, const QString &titolo,
                                                       const GeometriaIntestazioneListino &layout);

} // namespace modStampe
