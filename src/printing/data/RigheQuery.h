#pragma once
// The rows of a print query as the texts the print code works on: amounts in Italian decimal form
// ("1234,5"), quantities likewise, dates as dd/mm/yyyy, NULL as a null text. Columns keep the names
// the query gives them.
#include "platform/report/data/TabellaReport.h"

namespace db {
class Query;
}

namespace modStampe {

// Reads every remaining row of `query`.
report::TabellaReport LeggiRighe(db::Query &query);

} // namespace modStampe
