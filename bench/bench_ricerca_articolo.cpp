// Speed of the article search on the large database: each search kind, with the article pick list
// filled, sorted, shown and painted for every matching row, timed up to the end of its first paint
// (then confirmed and released), against the bare statement: its rows stepped through with the
// listed columns read as text, as any reader of them must, plus the pick list shown with no rows. The time of the rows stepped through
// without reading them is printed too.
//
//   bench_ricerca_articolo <database.mdb> [runs]
//     runs     default 7; the three measures take turns, and the best wall-clock time of each is
//              printed, so that other work on the machine weighs on them alike
//
// Make the database with bench_crea_database_grande; it is opened with the program's key, on
// settings of the benchmark's own, and only read. Run it on an X server (xvfb-run -a without a
// desktop).
#include "articles/modRicercaArticolo.h"
#include "core/data/modMain.h"
#include "platform/db/Query.h"
#include "support/Misure.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A key of the large database: the given column of the article in the middle of the table.
QString valoreDiEsempio(const char *colonna)
{
    auto query = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT %1 FROM Articoli WHERE %1 <> '' ORDER BY IDArticolo LIMIT 1 OFFSET 50000")
            .arg(QString::fromLatin1(colonna)));
    return query.next() ? query.testo(0) : QString();
}

struct Ricerca {
    QString descrizione;
    QString chiave;
    int campo;
};

} // namespace

int main(int argc, char **argv)
{
    if (!misure::displayDisponibile("bench_ricerca_articolo"))
        return 2;
    misure::impostazioniProprie();
    const misure::StatoFile ingresso(QString::fromLocal8Bit(argc > 1 ? argv[1] : ""));
    QApplication app(argc, argv);
    const int prove = misure::preparaRicerche(argc, argv, "usage: bench_ricerca_articolo <database.mdb> [runs]");
    if (prove == 0)
        return 2;

    const QString codice = valoreDiEsempio("CodiceMagazzino");
    const QString barre = valoreDiEsempio("CodiceBarreFornitore");
    const QString fornitore = valoreDiEsempio("CodiceFornitore");
    const std::vector<Ricerca> ricerche = {
        {QStringLiteral("code, empty text (every article)"), QString(), 0},
        {QStringLiteral("code contains ") + codice.left(4), codice.left(4), 0},
        {QStringLiteral("code contains ") + codice, codice, 0},
        {QStringLiteral("bar code ") + barre, barre, 1},
        {QStringLiteral("bar code, empty text"), QString(), 1},
        {QStringLiteral("supplier code ") + fornitore, fornitore, 2},
        {QStringLiteral("supplier code, empty text"), QString(), 2},
        {QStringLiteral("description, empty text (every article)"), QString(), 3},
        {QStringLiteral("description contains vite"), QStringLiteral("vite"), 3},
        {QStringLiteral("description contains zzz (none)"), QStringLiteral("zzz"), 3},
        {QStringLiteral("any other kind (every article)"), QString(), 9},
    };

    // What making the pick list appear costs with no rows, whatever the search: measured once, with
    // the searches' turns, below.
    misure::elencoVuoto(6);
    const double vuoto = misure::miglioriATurno(prove, {[] { misure::elencoVuoto(6); }})[0];
    std::printf("the pick list shown with no rows: %.2f ms\n", vuoto);
    std::printf("%-44s %8s %9s %10s %11s %7s\n", "search", "rows", "step ms", "query ms", "search ms", "ratio");
    double peggiore = 0;
    qsizetype caratteri = 0; // used, so the reads are not optimised away
    for (const Ricerca &ricerca : ricerche) {
        qint64 righe = 0;
        qint32 risultato = 0;
        auto passi = [&] {
            auto query = modRicercaArticolo::PreparaRicerca(ricerca.chiave, ricerca.campo);
            righe = 0;
            while (query.next())
                ++righe;
        };
        auto lettura = [&] {
            auto query = modRicercaArticolo::PreparaRicerca(ricerca.chiave, ricerca.campo);
            while (query.next()) {
                caratteri += qsizetype(query.intero(0));
                for (int colonna = 1; colonna <= 6; ++colonna)
                    caratteri += query.testo(colonna).size();
            }
        };
        auto cerca = [&] { risultato = modRicercaArticolo::RicercaArticolo(ricerca.chiave, ricerca.campo, misure::finestraChiamante()); };
        // One run each warms the caches.
        passi();
        lettura();
        cerca();
        const std::vector<double> migliori = misure::miglioriATurno(prove, {passi, lettura, cerca});
        const double soloPassi = migliori[0], nudo = migliori[1], completo = migliori[2];
        const misure::Confronto confronto{completo, nudo, vuoto};
        const double rapporto = confronto.rapporto();
        peggiore = std::max(peggiore, rapporto);
        std::printf("%-44s %8lld %9.2f %10.2f %11.2f %7.2f%s\n", qPrintable(ricerca.descrizione),
                    static_cast<long long>(righe), soloPassi, nudo, completo, rapporto,
                    righe > 1 && risultato < 0 ? "  (no row chosen!)" : "");
    }
    std::printf("worst ratio (search - empty list) / query %.2f (limit 2.00)%s\n", peggiore, caratteri < 0 ? " " : "");
    modMain::ChiudiConnessione();
    return misure::esito(peggiore <= 2.0, ingresso);
}
