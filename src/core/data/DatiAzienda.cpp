/*
 * Reads the company's printed texts from the first row of DatiAzienda, either through the
 * program's connection or a given one. LeggiDatiAzienda stores the result in the program context.
 */
#include "core/data/DatiAzienda.h"

#include "core/data/modMain.h"
#include "platform/db/DbError.h"

namespace modMain {

DatiAzienda LeggiRigaDatiAzienda()
{
    return LeggiRigaDatiAzienda(ConnessioneDB());
}

DatiAzienda LeggiRigaDatiAzienda(db::Connection &connessione)
{
    auto riga = connessione.prepara(QStringLiteral(
        "SELECT RagioneSocialeRiga1, RagioneSocialeRiga2, Indirizzo, Citta, Provincia, Telefono, Fax, PartitaIva "
        "FROM DatiAzienda ORDER BY rowid LIMIT 1"));
    // An empty table throws NessunRecord rather than handing back blank texts, so nothing is
    // stored in the context.
    if (!riga.next())
        throw db::DbError(db::NessunRecord, QStringLiteral("Nessun record corrente: mancano i dati dell'azienda."));
    DatiAzienda dati;
    dati.RagioneSocialeRiga1 = riga.testo(0);
    dati.RagioneSocialeRiga2 = riga.testo(1);
    dati.Indirizzo = riga.testo(2);
    dati.Citta = riga.testo(3);
    dati.Provincia = riga.testo(4);
    dati.Telefono = riga.testo(5);
    dati.Fax = riga.testo(6);
    dati.PartitaIva = riga.testo(7);
    return dati;
}

void LeggiDatiAzienda()
{
    contesto().datiAzienda = LeggiRigaDatiAzienda();
}

} // namespace modMain
