#pragma once
// The ten price lists: their names, and the choices handed to the price-list print.
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace modListini {

inline constexpr int NumeroListini = 10;

struct Listino {
    int IDListino = 0;
    QString Descrizione;
};

// The lists in IDListino order, as the table holds them (normally 1 to 10).
std::vector<Listino> ElencoListini();

// The names by list number: element i is list i + 1; a list missing from the table is nullopt.
using DescrizioniListini = std::array<std::optional<QString>, NumeroListini>;
DescrizioniListini CaricaDescrizioniListini();
// Writes each given name into the row of its own IDListino, all in one transaction; a nullopt
// element is left alone. Names are stored exactly as typed (the empty text too).
void SalvaDescrizioniListini(const DescrizioniListini &descrizioni);

// What the price-list print receives.
struct ArgomentiStampaListino {
    int IDListino = 0;
    int Ordine = 0;  // 0 by article code, 1 by description
    QString Campo;   // "CodiceMagazzino", "DescrizionePrincipale" or "" (no filter)
    QString Testo;   // filter text, trimmed
    QString Titolo;  // title, trimmed; "" for none
};

// The choices of the print dialog checked and turned into the print's arguments. `campoFiltro`
// is the index of the field combo (-1 none, 0 code, 1 description). A filter text without a
// field gives `messaggio` and no arguments.
struct SceltaStampaListino {
    std::optional<ArgomentiStampaListino> argomenti;
    QString messaggio;
};
SceltaStampaListino ValidaStampaListino(int idListino, int ordine, int campoFiltro, const QString &filtro,
                                        const QString &titolo);

// The price-list print of the printing subsystem registers itself here; until it does, the
// print dialog offers no printing.
using RoutineStampaListino = std::function<void(const ArgomentiStampaListino &)>;
void ImpostaStampaListino(RoutineStampaListino routine);
bool StampaListinoDisponibile();
void StampaListino(const ArgomentiStampaListino &argomenti);

} // namespace modListini
