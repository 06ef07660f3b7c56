// Speed of the price-list print on the large database (every article of list 1, by code):
//   bare     the price-list query stepped to its end, every column read as text and written as
//            one tab-separated line per row to a temporary file;
//   PDF      the real path: the print's data prepared from the query (rows read, prices
//            formatted, heading set) and every page of the layout drawn into a temporary PDF;
//   preview  from asking for the modeless preview (StampaListino) until the end of the first
//            paint of its pages on screen;
//   empty    the same preview window of the same layout with no rows, up to its first paint;
//   paint    the first page's texts the preview showed, drawn by plain QPainter calls in the same
//            fonts into a pixmap of the page's size, as the preview draws a page (DisegnoNudo).
// Limits, from quiet runs at every scale (scripts/bench-limiti): the PDF against bare (the rule's
// 5) and the preview less the empty one against bare + paint (the rule's 2), each at least 1.25
// times the highest run and below twice the lowest, so that a slowdown of 2x fails; and, as a
// second and generous check of what a user would call slow, the preview's first page within 1 s (a
// figure fixed in the code, which grows with the scale and is no anchor: 35 ms at 0.1, 300 to 470
// ms at 1.0).
//
//   bench_listino <database.mdb> [runs]
//     runs     default 5; the measures take turns and the best wall-clock time of each counts (the
//              preview's take as many turns as last a few seconds, at least these, in each of two
//              processes of their own, and the best over both counts)
//
// Make the database with bench_crea_database_grande; it is opened with the program's key, on
// settings of the benchmark's own, and only read. Run it on an X server (xvfb-run -a).
#include "core/data/modMain.h"
#include "platform/report/Report.h"
#include "printing/data/StampaListino.h"
#include "printing/modStampe.h"
#include "support/DisegnoNudo.h"
#include "support/LimitePerScala.h"
#include "support/Misure.h"
#include "support/PrimaPagina.h"
#include "support/ProcessiFreschi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Listino = 1;
// The limit the PDF was first given; its own is tighter (see the header).
constexpr double LimiteRegolaPdf = 5.0;
// Five quiet runs at each scale: the PDF 2.52 to 2.94; each limit at least 1.25 times the highest
// and below twice the lowest. The preview 0.91 to 1.34, 0.94 to 1.46 and 0.95 to 1.39: a spell of
// a minute or two in which the machine ran the preview half as slow again, its bare query far
// less, lifted one round at every scale, so each scale keeps the limit its runs allow. The
// first page's time in milliseconds is a ceiling the user would notice, not a ratio: it grows with
// the list (35 to 470 ms).
constexpr double LimiteRapporto = 4.2;
constexpr misure::LimitiPerScala LimitiAnteprima{1.75, 1.85, 1.8};
constexpr double LimiteAnteprimaMs = 1000.0;
const QString Titolo = QStringLiteral("Listino di prova");
const QString Layout = QStringLiteral("arptListinovb");
// The preview's turns run in two processes, one after the other: twice the turns, and a process
// that draws the page slower in every turn (once in 151 runs, 40% slower while its bare query kept
// its pace) no longer decides the figure alone.
const QString MisuraAnteprima = QStringLiteral("anteprima");
constexpr int ProcessiAnteprima = 2;

double millisecondi(const QElapsedTimer &orologio)
{
    return double(orologio.nsecsElapsed()) / 1e6;
}

// The rows as plain text: what any reader of the query pays at least.
qint64 scriviTesto(const QString &file)
{
    QFile uscita(file);
    if (!uscita.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    QTextStream testo(&uscita);
    auto query = modStampe::QueryListino(Listino, 0, QString(), QString());
    const int colonne = query.numeroColonne();
    qint64 righe = 0;
    while (query.next()) {
        for (int c = 0; c < colonne; ++c) {
            if (c > 0)
                testo << '\t';
            testo << query.testo(c);
        }
        testo << '\n';
        ++righe;
    }
    return righe;
}

// An instance of the layout of its own, beside the one the preview uses.
report::Report &listinoPdf()
{
    static report::Report &listino = report::nuovaIstanza(Layout);
    return listino;
}

bool scriviPdf(const QString &file)
{
    if (!modStampe::PreparaListino(listinoPdf(), Listino, 0, QString(), QString(), Titolo))
        return false;
    listinoPdf().esportaPdf(file);
    return true;
}

// The preview up to its first page painted; what it shows read into `disegno` the first time.
double anteprima(misure::DisegnoNudo &disegno)
{
    return misure::primaPagina(
        Layout, [] { modStampe::StampaListino(Listino, 0, QString(), QString(), Titolo); }, &disegno);
}

// In a process of its own: the preview, its bare query, the bare paint of its first page and the
// preview empty take turns, one turn warming the caches and one more timing a turn, then as many
// as take a few seconds (at least `prove`): at the smaller scales the preview is a few
// milliseconds beyond its empty window. The best of each is given back to the benchmark.
int campioneAnteprima(int prove)
{
    QTemporaryDir cartella;
    const QString testo = cartella.filePath(QStringLiteral("listino.txt"));
    misure::DisegnoNudo disegno;
    double nudo = 1e300, mostrata = 1e300, disegnata = 1e300, vuota = 1e300;
    int turni = 0;
    for (int prova = -2; prova < turni; ++prova) {
        QElapsedTimer orologio;
        orologio.start();
        scriviTesto(testo);
        const double a = millisecondi(orologio);
        const double c = anteprima(disegno);
        orologio.restart();
        disegno.disegna();
        const double e = millisecondi(orologio);
        const double d = misure::anteprimaVuota(Layout);
        if (c < 0 || d < 0) {
            std::fprintf(stderr, "the price list's preview did not paint (preview %.1f, empty %.1f)\n", c, d);
            return 2;
        }
        if (prova < 0) {
            turni = misure::turniPer(a + c + e + d, prove);
            continue;
        }
        nudo = std::min(nudo, a);
        mostrata = std::min(mostrata, c);
        disegnata = std::min(disegnata, e);
        vuota = std::min(vuota, d);
    }
    misure::riporta("nudo", nudo);
    misure::riporta("mostrata", mostrata);
    misure::riporta("disegno", disegnata);
    misure::riporta("vuota", vuota);
    misure::riporta("testi", disegno.testi());
    misure::riporta("turni", turni);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (!misure::displayDisponibile("bench_listino"))
        return 2;
    misure::impostazioniProprie();
    const QString percorso = QString::fromLocal8Bit(argc > 1 ? argv[1] : "");
    const misure::StatoFile ingresso(percorso);
    QApplication app(argc, argv);
    if (argc < 2 || !QFileInfo(percorso).isFile()) {
        std::fprintf(stderr, "usage: bench_listino <database.mdb> [runs]\n");
        return 2;
    }
    if (!misure::apriInLettura(percorso))
        return 2;
    const int prove = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    if (misure::misuraFresca(argc, argv) == MisuraAnteprima)
        return campioneAnteprima(prove);
    QTemporaryDir cartella;
    const QString testo = cartella.filePath(QStringLiteral("listino.txt"));
    const QString pdf = cartella.filePath(QStringLiteral("listino.pdf"));

    qint64 righe = 0;
    int pagine = 0;
    // The PDF and its bare query take turns, one run of each warming the caches.
    double nudo = 1e300, completo = 1e300;
    for (int prova = -1; prova < prove; ++prova) {
        QElapsedTimer orologio;
        orologio.start();
        righe = scriviTesto(testo);
        const double a = millisecondi(orologio);
        orologio.restart();
        const bool scritto = scriviPdf(pdf);
        const double b = millisecondi(orologio);
        pagine = scritto ? listinoPdf().contaPagine() : 0;
        listinoPdf().impostaDati({});
        if (righe <= 0 || pagine <= 0) {
            std::fprintf(stderr, "the price list did not print (rows %lld, pages %d)\n", static_cast<long long>(righe),
                         pagine);
            return 2;
        }
        if (prova >= 0) {
            nudo = std::min(nudo, a);
            completo = std::min(completo, b);
        }
    }
    // The preview's turns, taken in processes of their own (the file closed here, as a second copy
    // of the program may not open it), and the best of each figure over all of them.
    modMain::ChiudiConnessione();
    const auto campioni = misure::campioniFreschi({percorso, QString::number(prove)}, {MisuraAnteprima},
                                                  ProcessiAnteprima);
    if (!campioni)
        return 2;
    const misure::Figure &figure = campioni->at(MisuraAnteprima);
    const auto migliore = [&figure](const char *nome) {
        const std::vector<double> &valori = figure.at(QString::fromLatin1(nome));
        return *std::min_element(valori.begin(), valori.end());
    };
    int turni = 0;
    for (double t : figure.at(QStringLiteral("turni")))
        turni += int(t);
    const double mostrata = migliore("mostrata");
    const int testiAnteprima = int(migliore("testi"));
    const misure::Confronto primaPagina{mostrata, migliore("nudo"), migliore("disegno"), migliore("vuota"),
                                        misure::limitePerScala(percorso, LimitiAnteprima)};
    const misure::Rapporto stampaPdf{completo, nudo, LimiteRapporto, LimiteRegolaPdf};
    std::printf("platform %s, best of %d runs (the preview of %d turns in %d processes)\n",
                qPrintable(QGuiApplication::platformName()), prove, turni, ProcessiAnteprima);
    std::printf("rows %lld, pages %d, text file %lld bytes, PDF %lld bytes\n", static_cast<long long>(righe), pagine,
                static_cast<long long>(QFileInfo(testo).size()), static_cast<long long>(QFileInfo(pdf).size()));
    std::printf("PDF, all pages (%.3f ms/page) against the bare query written as text: %s\n", completo / pagine,
                stampaPdf.figure().constData());
    misure::riportaVerifica(QStringLiteral("PDF"), stampaPdf);
    std::printf("preview, first page, against the bare query, the bare paint of its %d texts and the preview empty:\n"
                "  %s\n",
                testiAnteprima, primaPagina.figure().constData());
    misure::riportaVerifica(QStringLiteral("preview"), primaPagina);
    std::printf("preview, first page %.1f ms (limit %.0f ms, headroom %.2f)\n", mostrata, LimiteAnteprimaMs,
                LimiteAnteprimaMs / mostrata);
    misure::riportaVerifica(QStringLiteral("preview, first page, ms"), mostrata, LimiteAnteprimaMs, LimiteAnteprimaMs);
    return misure::esito(stampaPdf.entro() && primaPagina.entro() && mostrata <= LimiteAnteprimaMs, ingresso);
}
