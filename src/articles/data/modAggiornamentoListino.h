#pragma once
// Raising or lowering by a whole percentage the prices of chosen articles in one price list.
#include "platform/ColonnaTesti.h"
#include "platform/money/SommaImporti.h"
#include "platform/money/Valuta.h"

#include <QString>
#include <vector>

namespace modAggiornamentoListino {

enum class FiltroArticoli { Nessuno, CodiceArticolo, Descrizione };

// Which articles to list: a list number and an optional LIKE pattern on the code or the main
// description, taken exactly as typed (no wildcard added).
struct RicercaArticoliListino {
    int IDListino = 1;
    FiltroArticoli filtro = FiltroArticoli::Nessuno;
    QString testo;
};

// The articles listed, by row in the list's order. A list may hold a hundred thousand: the texts
// are kept as UTF-8 (ColonnaTesti) and made into strings only when asked for.
class ArticoliListino
{
public:
    int righe() const { return int(m_ordine.size()); }
    qint64 IDArticolo(int riga) const { return m_id[aggiunta(riga)]; }
    QString CodiceMagazzino(int riga) const { return m_codici.testo(qsizetype(aggiunta(riga))); }
    QString DescrizionePrincipale(int riga) const { return m_descrizioni.testo(qsizetype(aggiunta(riga))); }
    Valuta Prezzo(int riga) const { return Valuta::daDecimillesimi(m_prezzi[aggiunta(riga)]); }
    int AliquotaIva(int riga) const { return m_aliquote[aggiunta(riga)]; }
    // The rows of the few longest codes (by bytes, not measured), longest first: the codes to
    // measure for the width of their column.
    const std::vector<int> &righeCodiciPiuLunghi() const { return m_codiciPiuLunghi; }

private:
    friend ArticoliListino CaricaArticoliListino(const RicercaArticoliListino &ricerca);
    std::size_t aggiunta(int riga) const { return std::size_t(m_ordine[std::size_t(riga)]); }

    // By row in the order read.
    std::vector<qint64> m_id;
    ColonnaTesti m_codici;
    ColonnaTesti m_descrizioni;
    std::vector<qint64> m_prezzi; // ten-thousandths
    std::vector<int> m_aliquote;
    std::vector<int> m_ordine; // row of the list -> row read
    std::vector<int> m_codiciPiuLunghi; // rows of the list
};

// The articles with a price in that list and a known VAT code, by main description as the
// database's collation orders it (those without one first; equal ones by IDArticolo).
ArticoliListino CaricaArticoliListino(const RicercaArticoliListino &ricerca);

// The price with VAT: price x (1 + rate / 100), half away from zero to the ten-thousandth. Worked
// out on a total's width: the largest prices a list holds have a VAT-inclusive price beyond what
// one amount holds, and the list shows it all the same.
SommaImporti PrezzoIvaInclusa(Valuta prezzo, int aliquotaIva);

enum class Variazione { Maggiorazione, Riduzione };

// Why the update cannot run, or "" when it can. `percentuale` is the box's text (digits only).
QString MotivoRifiuto(int righe, int righeSpuntate, const QString &percentuale, Variazione variazione);

// A new price beyond what a price holds: the update is refused for the article it names.
struct PrezzoFuoriLimite {
    QString codiceArticolo;
};

// Changes the price of each article in the list by the percentage, all in one transaction: the
// new price is the old one plus or minus price x percentage / 100, rounded half away from zero to
// the ten-thousandth (Valuta::variataDi). A failure rolls everything back and throws: a database
// error as Errore, a new price beyond the range as PrezzoFuoriLimite.
void AggiornaPrezziListino(int IDListino, const std::vector<qint64> &articoli, Variazione variazione, int percentuale);

} // namespace modAggiornamentoListino
