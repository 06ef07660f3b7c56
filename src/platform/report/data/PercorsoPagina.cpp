#include "platform/report/data/PercorsoPagina.h"
#include "platform/report/data/CodiciPagina.h"

#include <unordered_map>

namespace report {
namespace {

// The column a text box shows, looked up by name once per box and table on a page, not once per row.
class Colonne {
public:
    int indice(const TabellaReport &tabella, const Controllo &c)
    {
        const auto [it, nuovo] = m_indici.try_emplace({&tabella, &c}, -1);
        if (nuovo)
            it->second = tabella.indiceColonna(c.campo);
        return it->second;
    }

private:
    struct Chiave {
        const TabellaReport *tabella;
        const Controllo *controllo;
        bool operator==(const Chiave &) const = default;
    };
    struct Hash {
        size_t operator()(const Chiave &k) const
        {
            return std::hash<const void *>()(k.tabella) ^ (std::hash<const void *>()(k.controllo) << 1);
        }
    };
    std::unordered_map<Chiave, int, Hash> m_indici;
};

QString testoDi(const ContestoPagina &contesto, const Fascia &fascia, const Controllo &c, Colonne &colonne)
{
    switch (c.tipo) {
    case TipoControllo::Etichetta:
        return risolviCodiciPagina(c.testo, contesto.numero, contesto.pagine, contesto.oggi);
    case TipoControllo::Testo: {
        if (fascia.figlio >= 0) {
            const auto &figli = contesto.dati.figli;
            if (fascia.riga < 0 || fascia.riga >= static_cast<int>(figli.size()))
                return {};
            const TabellaReport &tabella = figli[static_cast<size_t>(fascia.riga)];
            return tabella.valore(fascia.figlio, colonne.indice(tabella, c));
        }
        const TabellaReport &tabella = contesto.dati.principale;
        return tabella.valore(fascia.riga, colonne.indice(tabella, c));
    }
    default:
        return {};
    }
}

// Whether a control may leave ink in `area`: its box grown by half the widest pen that draws it
// and by what a glyph may overhang its line (accents above the font's ascent, italic tails).
bool tocca(const Controllo &c, const QRectF &box, const QRectF &area)
{
    constexpr double Sporgenza = 60; // twips, 3 points
    const double sbordo = std::max(c.spessore, SpessoreBordo) / 2.0 + Sporgenza;
    return box.adjusted(-sbordo, -sbordo, sbordo, sbordo).intersects(area);
}

} // namespace

void percorriPagina(const ContestoPagina &contesto, const Pagina &pagina, const VisitaControllo &visita,
                    const std::optional<QRectF> &visibile)
{
    const QMarginsF &margini = contesto.layout.margini;
    Colonne colonne;
    for (const Fascia &fascia : pagina.fasce) {
        const Sezione &sezione = contesto.layout.sezioni[static_cast<size_t>(fascia.sezione)];
        const double alto = margini.top() + fascia.y;
        for (const Controllo &c : sezione.controlli) {
            if (!c.visibile)
                continue;
            const QRectF box(margini.left() + c.x, alto + c.y, c.larghezza, c.altezza);
            if (visibile && !tocca(c, box, *visibile))
                continue;
            const QString testo = testoDi(contesto, fascia, c, colonne);
            if (c.tipo == TipoControllo::Etichetta || c.tipo == TipoControllo::Testo)
                visita(sezione, c, testo, adattaTesto(c, testo, box.size()), box);
            else
                visita(sezione, c, testo, TestoAdattato{}, box);
        }
    }
}

} // namespace report
