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

// The lines unloaded one statement each, found by their code as the line shows it; the codes
// that match no article are given back.
QStringList scarica(db::Connection &connessione, const std::vector<RigaDettaglio> &righe, const QDate &dataDocumento)
{
    // The value loaded goes down by the quantity sold at the average cost, to the cent (thousandths
    // x ten-thousandths of a euro), so that a sale leaves the average cost of what is left as it was.
    auto query = connessione.prepara(QStringLiteral(
        "UPDATE Articoli SET CostoUltimo = ?, Carico = Carico - ?, Giacenza = Giacenza - ?, Scarico = Scarico + ?, "
        "ScaricoValore = ScaricoValore + ?, DataUltimoScarico = ?, "
        "CaricoValore = CaricoValore - CAST(ROUND(? * CostoMedio / 100000.0) AS INTEGER) * 100 "
        "WHERE CodiceMagazzino = ?"));
    QStringList senzaArticolo;
    for (const RigaDettaglio &riga : righe) {
        if (riga.idArticolo == RigaDettaglio::Descrittiva)
            continue;
        const double quantita = quantitaAlCentesimo(riga.quantita);
        query.bindTutti({riga.prezzo.arrotondataAlCentesimo(), quantita, quantita, riga.quantita.comeDouble(),
                         riga.totale.arrotondataAlCentesimo(), dataDocumento, qRound64(quantita * Quantita::Scala),
                         riga.codice});
        const int cambiate = query.esegui();
        query.riavvolgi();
        if (cambiate == 0 && !senzaArticolo.contains(riga.codice))
            senzaArticolo << riga.codice;
    }
    return senzaArticolo;
}

} // namespace

EsitoScarico ScaricaInTransazione(db::Connection &connessione, const std::vector<RigaDettaglio> &righe,
                                  const QDate &dataDocumento)
{
    EsitoScarico esito;
    try {
        db::PuntoDiRipristino punto(connessione);
        esito.codiciSenzaArticolo = scarica(connessione, righe, dataDocumento);
        punto.conferma();
    } catch (const Errore &errore) {
        // Back at the savepoint by now: the document written before it stays.
        esito.eseguito = false;
        esito.errore = errore;
        esito.codiciSenzaArticolo.clear();
    }
    return esito;
}

void MostraEsitoScarico(const EsitoScarico &esito, QWidget *genitore)
{
    if (!esito.eseguito) {
        const Errore errore = esito.errore.value_or(Errore(0, QString()));
        ui::messaggio(QStringLiteral("Attenzione! Lo scarico di magazzino non e' stato eseguito a causa dell'errore n."
                                     "%1\n%2\nIl documento resta registrato.\nRoutine: ScaricaMagazzino\n"
                                     "Modulo: frmEmissioneDocumento")
                          .arg(QString::number(errore.numero()), errore.descrizione()),
                      ui::Icona::Critica, QStringLiteral("Errore - Quorvel"), ui::Pulsanti::Ok, genitore);
        return;
    }
    if (esito.codiciSenzaArticolo.isEmpty())
        return;
    ui::messaggio(QStringLiteral("Attenzione! Le righe con questi codici non corrispondono ad alcun articolo di "
                                 "magazzino e non sono state scaricate:\n%1\nGli altri articoli sono stati scaricati.")
                      .arg(esito.codiciSenzaArticolo.join(QStringLiteral(", "))),
                  ui::Icona::Informazione, QStringLiteral("Scarico di magazzino"), ui::Pulsanti::Ok, genitore);
}

bool ScaricaMagazzino(const std::vector<RigaDettaglio> &righe, const QDate &dataDocumento, QWidget *genitore)
{
    EsitoScarico esito;
    try {
        db::Connection &connessione = modMain::ConnessioneDB();
        db::Transazione transazione(connessione);
        esito = ScaricaInTransazione(connessione, righe, dataDocumento);
        transazione.conferma();
    } catch (const Errore &errore) {
        esito = EsitoScarico{false, errore, {}};
    }
    MostraEsitoScarico(esito, genitore);
    return esito.eseguito;
}

} // namespace documenti
