#pragma once
// The three boxes of a municipality (name, province, postcode) as both municipality windows have
// them: the same lengths and the same widths, whether a municipality is entered or changed.
#include <QString>

#include <array>

class QLineEdit;

namespace CampiComune {

// At most 30, 2 and 5 characters; the name as wide as a whole name, the others as they need.
void Imposta(const std::array<QLineEdit *, 3> &caselle);

// A stored municipality in the boxes, each text whole: one longer than its box's length (stored
// before the lengths held) keeps its length, and typing adds nothing past it.
void Mostra(const std::array<QLineEdit *, 3> &caselle, const std::array<QString, 3> &testi);

} // namespace CampiComune
