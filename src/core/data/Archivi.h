#pragma once
// The yearly archives: one row of Archivi per working year.
namespace modArchivi {

// True when Archivi holds a year other than 0.
bool EsisteArchivio();
// True when the year already has its row.
bool EsisteAnnoArchivio(int anno);
// Adds the year's row.
void CreaArchivio(int anno);

} // namespace modArchivi
