#pragma once
// Dates as the documents, the schedule and the loads show and read them: the program's one reading
// and writing of a date (core/data/DateScritte), under the names the documents use.
#include "core/data/DateScritte.h"

namespace documenti {

using date::DataAmmessa;
using date::FuoriDalleDateAmmesse;
using date::LeggiData;
using date::LeggiDataAmmessa;
using date::PrimaDataAmmessa;
using date::RifiutoData;
using date::TestoData;
using date::UltimaDataAmmessa;

} // namespace documenti
