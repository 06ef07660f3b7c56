#include "platform/report/data/PercorsoPagina.h"
#include "platform/report/data/CodiciPagina.h"

namespace report {
namespace {

QString testoDi(const ContestoPagina &contesto, const Fascia &fascia, const Controllo &c)
{
    switch (c.tipo) {
    case TipoControllo::Etichetta:
        return risolviCodiciPagina(c.testo, contesto.numero, contesto.pagine, contesto.oggi);
    case TipoControllo::Testo:
        if (fascia.figlio >= 0) {
            const auto &figli = contesto.dati.figli;
            return fascia.riga < static_cast<int>(figli.size())
                       ? figli[static_cast<size_t>(fascia.riga)].valore(fascia.figlio, c.campo)
                       : QString();
        }
        return contesto.dati.principale.valore(fascia.riga, c.campo);
    default:
        return {};
    }
}

} // namespace

void percorriPagina(const ContestoPagina &contesto, const Pagina &pagina, const VisitaControllo &visita)
{
    const QMarginsF &margini = contesto.layout.margini;
    for (const Fascia &fascia : pagina.fasce) {
        const Sezione &sezione = contesto.layout.sezioni[static_cast<size_t>(fascia.sezione)];
        const double alto = margini.top() + fascia.y;
        for (const Controllo &c : sezione.controlli) {
            if (!c.visibile)
                continue;
            const QRectF box(margini.left() + c.x, alto + c.y, c.larghezza, c.altezza);
            visita(sezione, c, testoDi(contesto, fascia, c), box);
        }
    }
}

} // namespace report
