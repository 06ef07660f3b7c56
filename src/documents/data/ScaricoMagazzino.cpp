#include "documents/data/ScaricoMagazzino.h"

#include "core/data/modMain.h"
#include "platform/db/Connection.h"
#include "platform/Errore.h"
#include "platform/db/Transazione.h"
#include "platform/interaction/DialogService.h"

#include <optional>

namespace documenti {

namespace {

// The quantity as the amount formatter shows it: two decimals, half away from zero.
double quantitaAlCentesimo(Quantita quantita)
{
    const std::int64_t m = quantita.millesimi();
    const std::int64_t modulo = m < 0 ? -m : m;
    const std::int64_t centesimi = (modulo + 5) / 10;
    return double(m < 0 ? -centesimi : centesimi) / 100.0;
}

void scarica(db::Connection &connessione, const std::vector<RigaDettaglio> &righe, const QDate &dataDocumento)
{
    // One statement per line, found by its code as the line shows it. The value loaded goes down by
    // the quantity sold at the average cost, to the cent (thousandths x ten-thousandths of a euro),
    // so that a sale leaves the average cost of what is left as it was.
    auto query = connessione.prepara(QStringLiteral(
        "UPDATE Articoli SET CostoUltimo = ?, Carico = Carico - ?, Giacenza = Giacenza - ?, Scarico = Scarico + ?, "
        "ScaricoValore = ScaricoValore + ?, DataUltimoScarico = ?, "
        "CaricoValore = CaricoValore - CAST(ROUND(? * CostoMedio / 100000.0) AS INTEGER) * 100 "
        "WHERE CodiceMagazzino = ?"));
    for (const RigaDettaglio &riga : righe) {
        if (riga.idArticolo == RigaDettaglio::Descrittiva)
            continue;
        const double quantita = quantitaAlCentesimo(riga.quantita);
        query.bindTutti({riga.prezzo.arrotondataAlCentesimo(), quantita, quantita, riga.quantita.comeDouble(),
                         riga.totale.arrotondataAlCentesimo(), dataDocumento, qRound64(quantita * Quantita::Scala),
                         riga.codice});
        const int cambiate = query.esegui();
        query.riavvolgi();
        if (cambiate == 0)
            throw Errore(ArticoloNonTrovato,
                         QStringLiteral("Il codice articolo %1 non e' presente in magazzino.").arg(riga.codice));
    }
}

} // namespace

bool ScaricaMagazzino(const std::vector<RigaDettaglio> &righe, const QDate &dataDocumento, QWidget *genitore)
{
    try {
        db::Connection &connessione = modMain::ConnessioneDB();
        db::Transazione transazione(connessione);
        scarica(connessione, righe, dataDocumento);
        transazione.conferma();
        return true;
    } catch (const Errore &errore) {
        // The transaction has rolled back by now; the document stays registered.
        ui::messaggio(QStringLiteral("Attenzione! Lo scarico di magazzino non e' stato eseguito a causa dell'errore n."
                                     "%1\n%2\nIl documento resta registrato.\nRoutine: ScaricaMagazzino\n"
                                     "Modulo: frmEmissioneDocumento")
                          .arg(QString::number(errore.numero()), errore.descrizione()),
                      ui::Icona::Critica, QStringLiteral("Errore - Quorvel"), ui::Pulsanti::Ok, genitore);
        return false;
    }
}

} // namespace documenti
