/*
 * Fills the shared register list from TabellaRegistri, one "(code) - description" text per row in
 * code order, so that Registri's operator[] finds register n at position n-1.
 */
#include "core/modArray.h"

#include "core/modMain.h"
#include "platform/db/DbError.h"

namespace modArray {

Registri ArrayRegistri;

void CaricaTabellaRegistri()
{
    auto riga = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT CodiceRegistro, Descrizione FROM TabellaRegistri ORDER BY CodiceRegistro"));
    QStringList voci;
    while (riga.next())
        voci.append(QStringLiteral("(%1) - %2").arg(riga.intero(0)).arg(riga.testo(1)));
    // An empty table throws before ArrayRegistri is touched, so the list loaded earlier stays in
    // place.
    if (voci.isEmpty())
        throw db::DbError(9, QStringLiteral("Indice non compreso nell'intervallo: la tabella dei registri è vuota."));
    ArrayRegistri.m_voci = voci;
}

} // namespace modArray
