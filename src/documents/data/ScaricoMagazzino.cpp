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
Quantita quantitaAlCentesimo(Quantita quantita)
{
    const std::int64_t m = quantita.millesimi();
    const std::int64_t modulo = m < 0 ? -m : m;
    const std::int64_t centesimi = (modulo + 5) / 10;
    return Quantita::daMillesimi((m < 0 ? -centesimi : centesimi) * 10);
}

// The lines unloaded one article row each, found by their code as the line shows it; the codes
// that match no article are given back. The amounts are computed here, checked: a value the
// column could not hold is error 6 before anything of that line is written.
QStringList scarica(db::Connection &connessione, const std::vector<RigaDettaglio> &righe, const QDate &dataDocumento)
{
    auto leggi = connessione.prepara(QStringLiteral(
        "SELECT IDArticolo, CostoMedio, CaricoValore, ScaricoValore FROM Articoli WHERE CodiceMagazzino = ?"));
    auto scrivi = connessione.prepara(QStringLiteral(
        "UPDATE Articoli SET CostoUltimo = ?, Carico = Carico - ?, Giacenza = Giacenza - ?, Scarico = Scarico + ?, "
        "ScaricoValore = ?, DataUltimoScarico = ?, CaricoValore = ? WHERE IDArticolo = ?"));
    QStringList senzaArticolo;
    for (const RigaDettaglio &riga : righe) {
        if (riga.idArticolo == RigaDettaglio::Descrittiva)
            continue;
        leggi.riavvolgi();
        leggi.bind(1, riga.codice);
        if (!leggi.next()) {
            if (!senzaArticolo.contains(riga.codice))
                senzaArticolo << riga.codice;
            continue;
        }
        const qint64 id = leggi.intero(0);
        const Valuta costoMedio = leggi.valuta(1), caricato = leggi.valuta(2), scaricato = leggi.valuta(3);
        leggi.riavvolgi();
        const Quantita quantita = quantitaAlCentesimo(riga.quantita);
        Valuta caricoValore, scaricoValore;
        try {
            // The value loaded goes down by the quantity sold at the average cost, to the cent, so
            // that a sale leaves the average cost of what is left as it was.
            caricoValore = caricato - costoMedio.perQuantitaAlCentesimo(quantita);
            scaricoValore = scaricato + riga.totale.arrotondataAlCentesimo();
        } catch (const Errore &errore) {
            if (errore.numero() != Errore::Overflow)
                throw;
            throw Errore(Errore::Overflow, QStringLiteral("Overflow: i valori di magazzino dell'articolo %1 "
                                                          "supererebbero l'importo massimo.")
                                               .arg(riga.codice));
        }
        scrivi.bindTutti({riga.prezzo.arrotondataAlCentesimo(), quantita.comeDouble(), quantita.comeDouble(),
                          riga.quantita.comeDouble(), scaricoValore, dataDocumento, caricoValore, id});
        scrivi.esegui();
        scrivi.riavvolgi();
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
        // Back at the savepoint by now. A value the stock columns could not hold refuses the
        // document with its unload: neither is written. Any other error leaves the document stored.
        if (errore.numero() == Errore::Overflow)
            throw;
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
