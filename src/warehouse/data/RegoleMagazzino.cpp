#include "warehouse/data/RegoleMagazzino.h"

namespace magazzino {

namespace {

Quantita piu(Quantita a, qint64 millesimi)
{
    return Quantita::daMillesimi(a.millesimi() + millesimi);
}

// The average is recomputed only over a positive quantity, and a negative value (more sold than
// loaded at the average) keeps the previous one: never a division by zero or a negative cost.
void ricalcolaMedio(GiacenzaArticolo &a)
{
    if (a.carico.millesimi() <= 0)
        return;
    const Valuta medio = a.caricoValore.divisaPer(a.carico);
    if (medio >= Valuta())
        a.costoMedio = medio;
}

// A load older than the article's last one leaves the date and the last cost as they are.
bool nonPiuVecchio(const GiacenzaArticolo &a, const QDate &data)
{
    return !a.dataUltimoCarico.isValid() || data >= a.dataUltimoCarico;
}

// Goods brought onto a stock of zero or less: nothing is on hand to average with, so whatever
// value the article still holds from before is not the cost of anything left.
bool caricoSulVuoto(const MovimentoRiga &riga, Quantita giacenzaPrima)
{
    return giacenzaPrima.millesimi() <= 0 && riga.quantita.millesimi() > 0;
}

Valuta totaleDellaRiga(const MovimentoRiga &riga)
{
    return riga.totale.arrotondataAlCentesimo();
}

// The line's own unit cost: its total over its quantity, as the average of a first load.
Valuta costoProprio(const MovimentoRiga &riga)
{
    return totaleDellaRiga(riga).divisaPer(riga.quantita);
}

// What the line brings to the value loaded, on the stock it was loaded onto: its total; onto a
// stock of zero or less, less the goods sold before it (the quantity loaded below zero) at its
// own cost, as a sale after it takes them out.
Valuta quotaDelValore(const MovimentoRiga &riga, Quantita caricoPrima, Quantita giacenzaPrima)
{
    if (!caricoSulVuoto(riga, giacenzaPrima))
        return totaleDellaRiga(riga);
    return totaleDellaRiga(riga) + costoProprio(riga).perQuantitaAlCentesimo(caricoPrima);
}

// The line's own cost as the average, never a negative one.
void medioDellaRiga(GiacenzaArticolo &a, const MovimentoRiga &riga)
{
    const Valuta costo = costoProprio(riga);
    if (costo >= Valuta())
        a.costoMedio = costo;
}

} // namespace

void ApplicaCarico(GiacenzaArticolo &a, const MovimentoRiga &riga, const QDate &dataOperazione)
{
    if (nonPiuVecchio(a, dataOperazione)) {
        a.dataUltimoCarico = dataOperazione;
        a.costoUltimo = riga.prezzoScontato.arrotondataAlCentesimo();
    }
    const Quantita caricoPrima = a.carico, giacenzaPrima = a.giacenza;
    a.carico = piu(a.carico, riga.quantita.millesimi());
    a.giacenza = piu(a.giacenza, riga.quantita.millesimi());
    if (caricoSulVuoto(riga, giacenzaPrima)) {
        a.caricoValore = quotaDelValore(riga, caricoPrima, giacenzaPrima);
        medioDellaRiga(a, riga);
        return;
    }
    a.caricoValore += totaleDellaRiga(riga);
    ricalcolaMedio(a);
}

void StornaCarico(GiacenzaArticolo &a, const MovimentoRiga &riga)
{
    a.carico = piu(a.carico, -riga.quantita.millesimi());
    a.giacenza = piu(a.giacenza, -riga.quantita.millesimi());
    a.caricoValore -= quotaDelValore(riga, a.carico, a.giacenza);
    ricalcolaMedio(a);
}

void ApplicaDifferenza(GiacenzaArticolo &a, const MovimentoRiga &vecchia, const MovimentoRiga &nuova,
                       const QDate &dataOperazione)
{
    if (nonPiuVecchio(a, dataOperazione)) {
        a.dataUltimoCarico = dataOperazione;
        if (vecchia.prezzoScontato.arrotondataAlCentesimo() != nuova.prezzoScontato.arrotondataAlCentesimo())
            a.costoUltimo = nuova.prezzoScontato.arrotondataAlCentesimo();
    }
    const qint64 differenza = nuova.quantita.millesimi() - vecchia.quantita.millesimi();
    if (differenza == 0 && totaleDellaRiga(nuova) == totaleDellaRiga(vecchia))
        return;
    // The stock the load went onto: what is there now less the line as it was stored.
    const Quantita caricoPrima = piu(a.carico, -vecchia.quantita.millesimi());
    const Quantita giacenzaPrima = piu(a.giacenza, -vecchia.quantita.millesimi());
    const Valuta quotaVecchia = quotaDelValore(vecchia, caricoPrima, giacenzaPrima);
    // A value that is the line's share alone: nothing after the load moved it.
    const bool soloLaRiga = a.caricoValore == quotaVecchia;
    a.carico = piu(a.carico, differenza);
    a.giacenza = piu(a.giacenza, differenza);
    a.caricoValore += quotaDelValore(nuova, caricoPrima, giacenzaPrima) - quotaVecchia;
    // Onto a stock of zero or less the edited line costs its own price, as registered so; what came
    // after it, when something did, weighs in the average as before.
    if (caricoSulVuoto(nuova, giacenzaPrima) && (soloLaRiga || a.carico.millesimi() <= 0))
        medioDellaRiga(a, nuova);
    else
        ricalcolaMedio(a);
}

} // namespace magazzino
