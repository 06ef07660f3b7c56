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

} // namespace

void ApplicaCarico(GiacenzaArticolo &a, const MovimentoRiga &riga, const QDate &dataOperazione)
{
    if (nonPiuVecchio(a, dataOperazione)) {
        a.dataUltimoCarico = dataOperazione;
        a.costoUltimo = riga.prezzoScontato.arrotondataAlCentesimo();
    }
    a.carico = piu(a.carico, riga.quantita.millesimi());
    a.giacenza = piu(a.giacenza, riga.quantita.millesimi());
    a.caricoValore += riga.totale.arrotondataAlCentesimo();
    ricalcolaMedio(a);
}

void StornaCarico(GiacenzaArticolo &a, const MovimentoRiga &riga)
{
    a.carico = piu(a.carico, -riga.quantita.millesimi());
    a.giacenza = piu(a.giacenza, -riga.quantita.millesimi());
    a.caricoValore -= riga.totale.arrotondataAlCentesimo();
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
    const Valuta valore = nuova.totale.arrotondataAlCentesimo() - vecchia.totale.arrotondataAlCentesimo();
    if (differenza == 0 && valore.isZero())
        return;
    a.carico = piu(a.carico, differenza);
    a.giacenza = piu(a.giacenza, differenza);
    a.caricoValore += valore;
    ricalcolaMedio(a);
}

} // namespace magazzino
