#pragma once
// The invoice the registration benchmarks write: the first articles of the large database, two
// pieces each at 10,00, one VAT group, register 1, dated 15/06/2025, paid in three instalments
// (payment mode 7). Its number is left for the caller.
#include "documents/data/DocumentoDaRegistrare.h"

documenti::DocumentoDaRegistrare fatturaDiProva(int numeroRighe);
