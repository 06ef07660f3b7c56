#pragma once
// The columns of the document and load browsers' lists.
#include "archive/data/RigaArchivio.h"

class QTreeView;

namespace archivio {

// The columns' widths as the list's columns give them in twips.
void larghezzeColonne(QTreeView *elenco, const QList<ColonnaArchivio> &colonne);

} // namespace archivio
