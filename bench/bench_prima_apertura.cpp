// The article pick list over every article the first time in a process, as the user meets it
// after starting the program, and what it costs in memory.
//
// Time: each sample runs in a fresh process of this benchmark, with the database opened as the
// program opens it and a window to search from shown; only then is one measure taken:
//   query    the search's statement (every article) stepped through, its columns read as text;
//   list     the article search with an empty text, up to the end of the pick list's first paint
//            (then confirmed);
//   empty    the pick list shown with no rows, up to the end of its first paint.
// So each pays what only a first time pays: the file's pages read and decrypted, the memory
// faulted in, Qt's first layout and paint of a list. The three take turns, `samples` times each
// (default 7), and their medians count: list <= 2 x query + empty.
//
// Memory: in one more fresh process, the resident memory (statm, after malloc_trim) with the window
// to search from, the articles' pages already read (the search's statement stepped through once)
// and a pick list opened empty (its code and fonts brought in), then with the list open at its
// first paint, and after it is closed, four openings in a row. The list
// may hold at most 20 MiB over that, open or kept by the program once closed (before malloc_trim),
// and closing it must give back what opening took: the memory after the fourth closing at most
// 1 MiB over the first.
//
//   bench_prima_apertura <database.mdb> [samples]
//
// The database comes from bench_crea_database_grande; it is only read. Run it on an X server
// (xvfb-run -a without a desktop).
#include "articles/modRicercaArticolo.h"
#include "core/data/modMain.h"
#include "platform/db/Query.h"
#include "support/Misure.h"
#include "support/ProcessiFreschi.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

constexpr double LimiteMemoriaMiB = 20;
constexpr double LimiteCrescitaMiB = 1;
constexpr int Aperture = 4;

// Every article, its columns read as text, as any reader of them must.
int queryNuda()
{
    auto query = modRicercaArticolo::PreparaRicerca(QString(), 0);
    int righe = 0;
    qsizetype caratteri = 0;
    while (query.next()) {
        caratteri += qsizetype(query.intero(0));
        for (int colonna = 1; colonna <= 6; ++colonna)
            caratteri += query.testo(colonna).size();
        ++righe;
    }
    if (caratteri < 0)
        std::puts("");
    return righe;
}

// The search of every article from the window to search from, up to the list painted.
double ricerca()
{
    return misure::miglioriATurno(1, {[] { modRicercaArticolo::RicercaArticolo(QString(), 0, misure::finestraChiamante()); }})[0];
}

// In a fresh process: the one measure named.
int campione(const QString &misura)
{
    QWidget *chiamante = misure::finestraChiamante();
    if (!QTest::qWaitForWindowExposed(chiamante))
        return 2;
    QCoreApplication::processEvents();
    if (misura == QLatin1String("query")) {
        int righe = 0;
        misure::riporta("ms", misure::miglioriATurno(1, {[&] { righe = queryNuda(); }})[0]);
        misure::riporta("righe", righe);
    } else if (misura == QLatin1String("elenco")) {
        misure::riporta("ms", ricerca());
    } else if (misura == QLatin1String("vuoto")) {
        misure::riporta("ms", misure::miglioriATurno(1, {[] { misure::elencoVuoto(6); }})[0]);
    } else if (misura == QLatin1String("memoria")) {
        misure::riporta("finestra", misure::memoriaResidenteMiB());
        // What is not the rows': the articles' pages in the database's cache, and the code and
        // fonts any pick list brings in.
        queryNuda();
        misure::elencoVuoto(6);
        misure::riporta("base", misure::memoriaResidenteMiB());
        for (int apertura = 0; apertura < Aperture; ++apertura) {
            misure::primaDellaConferma([] { misure::riporta("aperto", misure::memoriaResidenteMiB()); });
            misure::riporta("ms", ricerca());
            misure::primaDellaConferma({});
            misure::riporta("tenuto", misure::memoriaResidenteMiB(false));
            misure::riporta("chiuso", misure::memoriaResidenteMiB());
        }
    } else {
        return 2;
    }
    return 0;
}

void stampa(const char *nome, const std::vector<double> &valori, const char *unita)
{
    std::printf("  %-34s %9.1f %s  (", nome, misure::mediana(valori), unita);
    for (std::size_t i = 0; i < valori.size(); ++i)
        std::printf("%s%.1f", i ? " " : "", valori[i]);
    std::printf(")\n");
}

int principale(const misure::Argomenti &argomenti)
{
    const int campioni = argomenti.prove;
    const QStringList percorso{argomenti.percorso};
    const auto tempi = misure::campioniFreschi(percorso, {QStringLiteral("query"), QStringLiteral("elenco"), QStringLiteral("vuoto")},
                                               campioni);
    const auto memoria = misure::campioniFreschi(percorso, {QStringLiteral("memoria")}, 1);
    if (!tempi || !memoria)
        return 2;
    auto tempo = [&](const char *misura) { return tempi->at(QString::fromLatin1(misura)).at(QStringLiteral("ms")); };
    const misure::Confronto confronto{misure::mediana(tempo("elenco")), misure::mediana(tempo("query")),
                                      misure::mediana(tempo("vuoto"))};
    const int righe = int(tempi->at(QStringLiteral("query")).at(QStringLiteral("righe")).front());
    std::printf("article pick list over %d articles, first opening in a fresh process, median of %d samples\n", righe,
                campioni);
    stampa("bare query", tempo("query"), "ms");
    stampa("pick list opened", tempo("elenco"), "ms");
    stampa("empty list opened", tempo("vuoto"), "ms");
    std::printf("  (opened - empty) / bare %6.2f (limit 2.00)\n", confronto.rapporto());

    const misure::Figure &m = memoria->at(QStringLiteral("memoria"));
    const double base = m.at(QStringLiteral("base")).front();
    const std::vector<double> &aperto = m.at(QStringLiteral("aperto"));
    const std::vector<double> &tenuto = m.at(QStringLiteral("tenuto"));
    const std::vector<double> &chiuso = m.at(QStringLiteral("chiuso"));
    // Open, or kept by the program for its next list once closed.
    const double costo = std::max(*std::max_element(aperto.begin(), aperto.end()),
                                  *std::max_element(tenuto.begin(), tenuto.end())) - base;
    const double crescita = chiuso.back() - chiuso.front();
    std::printf("resident memory, MiB (after malloc_trim unless said), %d openings in one process\n", Aperture);
    std::printf("  window shown                       %9.1f\n", m.at(QStringLiteral("finestra")).front());
    std::printf("  pages read, an empty list opened   %9.1f\n", base);
    stampa("list open, at its first paint", aperto, "MiB");
    stampa("closed, before malloc_trim", tenuto, "MiB");
    stampa("closed", chiuso, "MiB");
    stampa("opening times", m.at(QStringLiteral("ms")), "ms");
    std::printf("  the list open over the window      %9.1f MiB (limit %.0f)\n", costo, LimiteMemoriaMiB);
    std::printf("  growth from the first closing      %9.1f MiB (limit %.0f)\n", crescita, LimiteCrescitaMiB);
    return misure::esito(confronto.entro() && costo <= LimiteMemoriaMiB && crescita <= LimiteCrescitaMiB, argomenti.ingresso);
}

} // namespace

int main(int argc, char **argv)
{
    return misure::eseguiConCampioniFreschi(
        argc, argv, "bench_prima_apertura",
        [&](const QString &misura) {
            if (misure::preparaRicerche(argc, argv, "usage: bench_prima_apertura <database.mdb> [samples]") == 0)
                return 2;
            const int esito = campione(misura);
            modMain::ChiudiConnessione();
            return esito;
        },
        principale);
}
