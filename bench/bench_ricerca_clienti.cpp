// Speed of the customer/supplier search and of the municipality search on the large database:
// each search, with the record pick list filled, sorted, shown and painted for every matching row,
// timed up to the end of its first paint (then confirmed and released), against the bare
// statement: its rows stepped through with the listed columns read as text, as any reader of them
// must. A search that shows a list is held to twice that and the bare paint of the texts it shows
// (DisegnoNudo) plus the same pick list (the one its window keeps between searches) shown again with
// no rows: shown - empty <= 2 x (bare + paint); a lookup that shows none (no row, or the
// one row found at once) to 1.5 times its bare statement alone. Every search is judged: one twice
// as slow fails wherever its ratio is over 1; a lookup that shows no list costs about its bare
// statement (ratio about 1), so that twice as slow, at about 2, fails its 1.5. The time of the rows
// stepped through without reading them is printed too. Times are wall-clock times, the first quartile
// of the turns (the time a quarter of them beat), the measures of a search taking turns so that
// other work on the machine weighs on them alike.
//
//   bench_ricerca_clienti <database.mdb> [runs] [filter]
//     runs     default 7, the least number of turns (more for a search that takes little time:
//              a few seconds of turns); the first quartile of each measure is printed
//     filter   only the searches whose description contains this text
//
// Make the database with bench_crea_database_grande; it is opened with the program's key, on
// settings of the benchmark's own, and only read. Run it on an X server (xvfb-run -a without a
// desktop).
#include "core/data/modMain.h"
#include "customers/modRicercaClientiFornitori.h"
#include "customers/modRicercaComuni.h"
#include "platform/db/Query.h"
#include "support/Misure.h"

#include <QApplication>

#include <cstdlib>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Caso {
    const char *descrizione;
    std::function<db::Query()> prepara;
    std::function<qint32()> cerca;
};

} // namespace

int main(int argc, char **argv)
{
    if (!misure::displayDisponibile("bench_ricerca_clienti"))
        return 2;
    misure::impostazioniProprie();
    const misure::StatoFile ingresso(QString::fromLocal8Bit(argc > 1 ? argv[1] : ""));
    QApplication app(argc, argv);
    const int prove = misure::preparaRicerche(argc, argv, "usage: bench_ricerca_clienti <database.mdb> [runs] [filter]");
    if (prove == 0)
        return 2;
    const QString filtro = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();

    using namespace modRicercaClientiFornitori;
    using modRicercaComuni::RicercaComuni;
    auto clienti = [](const QString &testo, qint16 campo, const QString &tipo) -> Caso {
        return {nullptr, [=] { return PreparaRicerca(0, testo, campo, tipo); },
                [=] { return RicercaClientiFornitori(0, testo, campo, tipo, misure::finestraChiamante()); }};
    };
    auto comuni = [](const QString &testo, qint16 campo) -> Caso {
        return {nullptr, [=] { return modRicercaComuni::PreparaRicerca(testo, campo); },
                [=] { return RicercaComuni(testo, campo, misure::finestraChiamante()); }};
    };
    std::vector<Caso> casi;
    auto aggiungi = [&casi](const char *descrizione, Caso caso) {
        caso.descrizione = descrizione;
        casi.push_back(std::move(caso));
    };
    aggiungi("name, empty text, customers", clienti({}, CampoNome, QStringLiteral("C")));
    aggiungi("name, empty text, both kinds", clienti({}, CampoNome, {}));
    aggiungi("name begins with B, customers", clienti(QStringLiteral("B"), CampoNome, QStringLiteral("C")));
    aggiungi("name begins with ROSSI, suppliers", clienti(QStringLiteral("ROSSI"), CampoNome, QStringLiteral("F")));
    aggiungi("telephone contains 02", clienti(QStringLiteral("02"), CampoTelefono, {}));
    aggiungi("address contains via", clienti(QStringLiteral("via"), CampoIndirizzo, {}));
    aggiungi("municipality, empty text", comuni({}, modRicercaComuni::CampoComune));
    aggiungi("municipality begins with S", comuni(QStringLiteral("S"), modRicercaComuni::CampoComune));
    aggiungi("province begins with M", comuni(QStringLiteral("M"), modRicercaComuni::CampoProvincia));
    aggiungi("postcode begins with 2", comuni(QStringLiteral("2"), modRicercaComuni::CampoCap));

    misure::stampaIntestazioneRicerche();
    bool entro = true;
    for (const Caso &caso : casi) {
        if (!QString::fromUtf8(caso.descrizione).contains(filtro))
            continue;
        auto passi = [&] {
            auto query = caso.prepara();
            qint64 righe = 0;
            while (query.next())
                ++righe;
            return righe;
        };
        auto lettura = [&] {
            auto query = caso.prepara();
            const int colonne = query.numeroColonne();
            qint64 caratteri = 0;
            while (query.next())
                for (int c = 0; c < colonne; ++c)
                    caratteri += query.testo(c).size();
            if (caratteri < 0)
                std::abort();
        };
        qint32 risultato = 0;
        auto cerca = [&] { risultato = caso.cerca(); };
        const misure::EsitoRicerca esito = misure::misuraRicerca(prove, passi, lettura, cerca);
        misure::stampaRicerca(QString::fromUtf8(caso.descrizione), esito);
        if (esito.righe > 1 && risultato == -2) {
            std::printf("  no row chosen!\n");
            entro = false;
        }
        entro = entro && esito.confronto.entro();
    }
    std::printf("every search %s its limit\n", entro ? "within" : "NOT within");
    modMain::ChiudiConnessione();
    return misure::esito(entro, ingresso);
}
