#pragma once
// The yearly archives: one row of Archivi per working year.
#include <QtGlobal>

namespace modArchivi {

// True when Archivi holds a year other than 0.
bool EsisteArchivio();
// True when the year already has its row.
bool EsisteAnnoArchivio(int anno);
// Adds the year's row.
void CreaArchivio(int anno);
// Makes the year the working year of this run and of the next start.
void ApriAnno(qint64 anno);

} // namespace modArchivi
