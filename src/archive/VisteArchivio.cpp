#include "archive/VisteArchivio.h"

#include "platform/ui/VistaElenco.h"

namespace archivio {

void larghezzeColonne(QTreeView *elenco, const QList<ColonnaArchivio> &colonne)
{
    for (int i = 0; i < colonne.size(); ++i)
        ui::larghezzaColonnaTwip(elenco, i, colonne.at(i).larghezza);
}

} // namespace archivio
