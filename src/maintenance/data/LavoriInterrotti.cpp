#include "maintenance/data/LavoriInterrotti.h"

#include "platform/CartellaDiLavoro.h"

#include <QFileInfo>

namespace manutenzione {

void rimuoviLavoriInterrotti(const QString &percorso)
{
    // The operations work beside the file a link leads to.
    const QString reale = QFileInfo(percorso).canonicalFilePath();
    CartellaDiLavoro::rimuoviAbbandonate(QFileInfo(reale.isEmpty() ? percorso : reale).absolutePath());
}

} // namespace manutenzione
