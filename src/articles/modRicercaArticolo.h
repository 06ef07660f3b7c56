#pragma once
// The article search: -1 when nothing matches, the article's ID when one matches or the user
// picks one from the pick list, -2 when the user picks none.
#include "platform/db/Query.h"

#include <QString>

class QWidget;

namespace modRicercaArticolo {

// `Campo`: 0 the article code contains `Chiave`, 1 the bar code equals it, 2 the supplier's code
// equals it, 3 the main description contains it; any other kind lists every article. Matching
// ignores case and accents, and "%" and "_" typed by the user are wildcards. Database errors are
// thrown to the caller.
qint32 RicercaArticolo(const QString &Chiave, int Campo, QWidget *genitore = nullptr);

// The statement the search runs, bound and ready to step: ID, the code, bar code, supplier's code,
// main and second description and notes of each matching article.
db::Query PreparaRicerca(const QString &Chiave, int Campo);

} // namespace modRicercaArticolo
