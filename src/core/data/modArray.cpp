/*
 * Loads the registers into the program context as "(code) - description" texts, handed out by
 * 1-based number.
 */
#include "core/data/modArray.h"

#include "core/data/modMain.h"
#include "platform/db/DbError.h"

namespace modArray {

Registri Registri::leggi(db::Connection &connessione)
{
    auto riga = connessione.prepara(
        QStringLiteral("SELECT CodiceRegistro, Descrizione FROM TabellaRegistri ORDER BY CodiceRegistro"));
    Registri letti;
    while (riga.next())
        letti.m_voci.append(QStringLiteral("(%1) - %2").arg(riga.intero(0)).arg(riga.testo(1)));
    if (letti.m_voci.isEmpty())
        throw db::DbError(9, QStringLiteral("Indice non compreso nell'intervallo: la tabella dei registri è vuota."));
    return letti;
}

const Registri &ArrayRegistri()
{
    return contesto().registri;
}

void CaricaTabellaRegistri()
{
    // leggi finishes before the assignment, so an empty table throws and the context keeps its
    // previous registers.
    contesto().registri = Registri::leggi(modMain::ConnessioneDB());
}

} // namespace modArray
