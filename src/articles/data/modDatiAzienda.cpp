/*
 * Loads and saves the company data, always in the row with the lowest rowid, which both queries
 * pick through the same subquery. Both list the nine fields in column order, then the print type
 * and the logo path. Saving then has modMain reread the company data. With no row, both throw the
 * same no-record error.
 */
#include "articles/data/modDatiAzienda.h"

#include "core/data/modMain.h"
#include "platform/db/DbError.h"

namespace modDatiAzienda {

namespace {
const QString PrimaRiga = QStringLiteral("(SELECT rowid FROM DatiAzienda ORDER BY rowid LIMIT 1)");

db::DbError nessunaRiga()
{
    return db::DbError(db::NessunRecord, QStringLiteral("Nessun record corrente: mancano i dati dell'azienda."));
}
} // namespace

AnagraficaAzienda CaricaAnagraficaAzienda()
{
    auto riga = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT RagioneSocialeRiga1, RagioneSocialeRiga2, Indirizzo, Citta, Provincia, Cap, Telefono, Fax, "
                       "PartitaIva, TipoStampa, PercorsoImmagineLogo FROM DatiAzienda WHERE rowid = ")
        + PrimaRiga);
    if (!riga.next())
        throw nessunaRiga();
    AnagraficaAzienda dati;
    // The first nine SELECT columns fill campi by index, so that column list must keep the array's
    // order; columns 9 and 10 follow them.
    for (int i = 0; i < NumeroCampi; ++i)
        dati.campi[std::size_t(i)] = riga.testo(i);
    dati.TipoStampa = riga.testo(9);
    dati.PercorsoImmagineLogo = riga.testo(10);
    return dati;
}

QString TipoStampaDaRegistrare(bool immagineLogo, const QString &percorso)
{
    return immagineLogo && !percorso.isEmpty() ? QStringLiteral("L") : QStringLiteral("D");
}

void RegistraAnagraficaAzienda(const AnagraficaAzienda &dati)
{
    auto aggiorna = modMain::ConnessioneDB().prepara(
        QStringLiteral("UPDATE DatiAzienda SET RagioneSocialeRiga1 = ?, RagioneSocialeRiga2 = ?, Indirizzo = ?, Citta = ?, "
                       "Provincia = ?, Cap = ?, Telefono = ?, Fax = ?, PartitaIva = ?, TipoStampa = ?, "
                       "PercorsoImmagineLogo = ? WHERE rowid = ")
        + PrimaRiga);
    const auto &c = dati.campi;
    aggiorna.bindTutti({c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], dati.TipoStampa, dati.PercorsoImmagineLogo});
    // No row changed means the table is empty; throwing here also skips the reload.
    if (aggiorna.esegui() == 0)
        throw nessunaRiga();
    modMain::LeggiDatiAzienda();
}

} // namespace modDatiAzienda
