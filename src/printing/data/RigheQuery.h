#pragma once
// The rows of a print query as the texts the print code works on: amounts in Italian decimal form
// ("1234,5"), quantities likewise, dates as dd/mm/yyyy, NULL as a null text. Columns keep the names
// the query gives them.
#include "platform/report/data/TabellaReport.h"

#include <QStringList>

namespace db {
class Query;
}

namespace modStampe {

// Reads every remaining row of `query`. The amount columns named in `importiStampati` come as
// they print ("#,##0.00"), straight from the stored value.
report::TabellaReport LeggiRighe(db::Query &query, const QStringList &importiStampati = {});

} // namespace modStampe
