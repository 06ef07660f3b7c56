/*
 * Reads and saves the names of the price lists, and prepares the price-list print. Loading by
 * number puts each name in the slot of its own ID. Saving writes back only the slots that hold a
 * value, in one transaction. The print is a callback kept in a function-local static:
 * ImpostaStampaListino must set it before StampaListino can run.
 */
#include "articles/data/modListini.h"

#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/db/Transazione.h"
#include "platform/interaction/clsCursorWait.h"

namespace modListini {

namespace {
RoutineStampaListino &routineStampa()
{
    // A function-local static is built on its first call, so registering the print does not depend
    // on the order in which globals are initialised.
    static RoutineStampaListino routine;
    return routine;
}
} // namespace

std::vector<Listino> ElencoListini()
{
    clsCursorWait attesa;
    std::vector<Listino> listini;
    auto query = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT IDListino, Descrizione FROM DescrizioneListini ORDER BY IDListino"));
    while (query.next())
        listini.push_back({int(query.intero(0)), query.testo(1)});
    return listini;
}

DescrizioniListini CaricaDescrizioniListini()
{
    DescrizioniListini descrizioni;
    for (const Listino &listino : ElencoListini())
        if (listino.IDListino >= 1 && listino.IDListino <= NumeroListini)
            descrizioni[std::size_t(listino.IDListino - 1)] = listino.Descrizione;
    return descrizioni;
}

void SalvaDescrizioniListini(const DescrizioniListini &descrizioni)
{
    db::Connection &connessione = modMain::ConnessioneDB();
    db::Transazione transazione(connessione);
    auto aggiorna = connessione.prepara(QStringLiteral("UPDATE DescrizioneListini SET Descrizione = ? WHERE IDListino = ?"));
    for (int i = 0; i < NumeroListini; ++i) {
        const auto &descrizione = descrizioni[std::size_t(i)];
        if (!descrizione)
            continue;
        aggiorna.riavvolgi();
        aggiorna.bindTutti({*descrizione, i + 1}).esegui();
    }
    transazione.conferma();
}

SceltaStampaListino ValidaStampaListino(int idListino, int ordine, int campoFiltro, const QString &filtro,
                                        const QString &titolo)
{
    const QString testo = filtro.trimmed();
    // Text made only of spaces counts as no filter after the trim. Only text with no field is
    // refused; a field with empty text is accepted.
    if (!testo.isEmpty() && campoFiltro < 0)
        return {std::nullopt, QStringLiteral("Selezionare il campo al quale applicare il filtro.")};
    ArgomentiStampaListino argomenti;
    argomenti.IDListino = idListino;
    argomenti.Ordine = ordine;
    // Any other combo index, -1 included, leaves Campo empty, which means no filter.
    if (campoFiltro == 0)
        argomenti.Campo = QStringLiteral("CodiceMagazzino");
    else if (campoFiltro == 1)
        argomenti.Campo = QStringLiteral("DescrizionePrincipale");
    argomenti.Testo = testo;
    argomenti.Titolo = titolo.trimmed();
    return {argomenti, {}};
}

void ImpostaStampaListino(RoutineStampaListino routine)
{
    routineStampa() = std::move(routine);
}

bool StampaListinoDisponibile()
{
    return bool(routineStampa());
}

void StampaListino(const ArgomentiStampaListino &argomenti)
{
    if (!routineStampa())
        throw Errore(0, QStringLiteral("La stampa del listino non è disponibile."));
    routineStampa()(argomenti);
}

} // namespace modListini
