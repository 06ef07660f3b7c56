#pragma once
// The invoice the registration benchmarks write: the first articles of the large database, two
// pieces each at 10,00, one VAT group, register 1, dated 15/06/2025, paid in three instalments
// (payment mode 7). Its number is left for the caller.
#include "documents/data/DocumentoDaRegistrare.h"

#include <optional>

documenti::DocumentoDaRegistrare fatturaDiProva(int numeroRighe);

// The program's context opened on `database` (a copy of the large database) for the working year
// 2025, then the invoice of `numeroRighe` lines; nothing, said on stderr, when the database holds
// fewer articles. Errors of the opening reach the caller.
std::optional<documenti::DocumentoDaRegistrare> apriConFatturaDiProva(const QString &database, int numeroRighe);
