// Speed of the article search on the large database: each search kind, with the article pick list
// filled, sorted, shown and painted for every matching row, timed up to the end of its first paint
// (then confirmed and released), against the bare statement: its rows stepped through with the
// listed columns read as text, as any reader of them must. A search that shows a list is held to
// twice that and the bare paint of the texts it shows (DisegnoNudo) plus the same pick list (the one
// its window keeps between searches) shown again with no rows: shown - empty <= 2 x (bare + paint);
// a lookup that shows none (no row, or the one row found at once) to 1.5 times its bare
// statement alone. Every search is judged: one twice as slow fails wherever its ratio is over 1; a
// lookup that shows no list costs about its bare statement (ratio about 1), so that twice as slow,
// at about 2, fails its 1.5. The time of the rows stepped through without reading them is printed
// too. The sample keys come from the middle of the articles that have one, whatever their number.
//
//   bench_ricerca_articolo <database.mdb> [runs]
//     runs     default 7, the least number of turns; the measures of a search take turns, more
//              of them for a search that takes little time (a few seconds of turns), and the
//              first quartile of each one's wall-clock times is printed, so that other work on
//              the machine weighs on them alike
//
// Make the database with bench_crea_database_grande; it is opened with the program's key, on
// settings of the benchmark's own, and only read. Run it on an X server (xvfb-run -a without a
// desktop).
#include "articles/modRicercaArticolo.h"
#include "core/data/modMain.h"
#include "platform/db/Query.h"
#include "support/Misure.h"

#include <QApplication>

#include <cstdio>
#include <vector>

namespace {

// A key of the database: the given column of the article in the middle of those that have one,
// whatever the size of the table.
QString valoreDiEsempio(const char *colonna)
{
    auto query = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT %1 FROM Articoli WHERE %1 <> '' ORDER BY IDArticolo LIMIT 1 OFFSET "
                       "(SELECT count(*) / 2 FROM Articoli WHERE %1 <> '')")
            .arg(QString::fromLatin1(colonna)));
    return query.next() ? query.testo(0) : QString();
}

struct Ricerca {
    QString descrizione;
    QString chiave;
    int campo;
    QString verifica = {}; // its check's name, the same at every scale: the description when empty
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
    if (codice.isEmpty() || barre.isEmpty() || fornitore.isEmpty()) {
        std::fprintf(stderr, "the database has no article with a code, a bar code and a supplier code\n");
        return 2;
    }
    const std::vector<Ricerca> ricerche = {
        {QStringLiteral("code, empty text (every article)"), QString(), 0},
        {QStringLiteral("code contains ") + codice.left(4), codice.left(4), 0,
         QStringLiteral("code contains its first 4 characters")},
        {QStringLiteral("code contains ") + codice, codice, 0, QStringLiteral("code contains a whole code")},
        {QStringLiteral("bar code ") + barre, barre, 1, QStringLiteral("a whole bar code")},
        {QStringLiteral("bar code, empty text"), QString(), 1},
        {QStringLiteral("supplier code ") + fornitore, fornitore, 2, QStringLiteral("a whole supplier code")},
        {QStringLiteral("supplier code, empty text"), QString(), 2},
        {QStringLiteral("description, empty text (every article)"), QString(), 3},
        {QStringLiteral("description contains vite"), QStringLiteral("vite"), 3},
        {QStringLiteral("description contains zzz (none)"), QStringLiteral("zzz"), 3},
        {QStringLiteral("any other kind (every article)"), QString(), 9},
    };

    misure::stampaIntestazioneRicerche();
    bool entro = true;
    qsizetype caratteri = 0; // used, so the reads are not optimised away
    for (const Ricerca &ricerca : ricerche) {
        qint32 risultato = 0;
        auto passi = [&] {
            auto query = modRicercaArticolo::PreparaRicerca(ricerca.chiave, ricerca.campo);
            qint64 righe = 0;
            while (query.next())
                ++righe;
            return righe;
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
        const misure::EsitoRicerca esito = misure::misuraRicerca(prove, passi, lettura, cerca);
        misure::stampaRicerca(ricerca.descrizione, esito, ricerca.verifica);
        if (esito.righe > 1 && risultato < 0) {
            std::printf("  no row chosen!\n");
            entro = false;
        }
        entro = entro && esito.confronto.entro();
    }
    std::printf("every search %s its limit%s\n", entro ? "within" : "NOT within", caratteri < 0 ? " " : "");
    modMain::ChiudiConnessione();
    return misure::esito(entro, ingresso);
}
