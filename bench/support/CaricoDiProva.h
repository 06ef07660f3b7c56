#pragma once
// The warehouse load the benchmarks register: the first articles of the large database, three
// pieces each at 2,50 less 10 %, from the first supplier, document and operation dated
// 15/06/2025. Its number is the caller's.
#include "warehouse/data/CaricoMagazzino.h"

#include <optional>

// The program's context opened on `database` (a copy of the large database) for the working year
// 2025, then the load of `numeroRighe` lines under `numero`; nothing, said on stderr, when the
// database holds fewer articles or no supplier. Errors of the opening reach the caller.
std::optional<magazzino::CaricoDaRegistrare> apriConCaricoDiProva(const QString &database, int numeroRighe,
                                                                  qint32 numero);
