// The article pick list over every article the first time in a process, as the user meets it
// after starting the program, and what it costs in memory.
//
// Each sample runs in a fresh process of this benchmark, with a window to search from shown (and in
// those of the program, its main window too, its menu and status bar painted, as the program
// shows it before the user can search); only then is one measure taken:
//   bare     the statement the shell runs to read what the search reads: a connection of its own
//            through the plain SQLCipher library, opened with the key and the page size and the
//            program's page cache size, nothing of the program's registered (ConnessioneNuda),
//            every article's ID, codes, descriptions and notes stepped through as text. The
//            search's own statement (the code LIKE '%%', by the program's LIKE) cannot run there:
//            the plain library would weigh the code's index, whose collation it lacks. Without
//            the WHERE it reads the same rows, as every article has a code, and in the same
//            order, as the program's LIKE is never turned into an index range: the table in key
//            order;
//   list     the article search with an empty text from the window, on the database opened as
//            the program opens it, up to the end of the pick list's first paint (then confirmed);
//   empty    the same pick list, over the same window, shown with no rows up to the end of its
//            first paint;
//   paint    the texts the list showed as its first paint ended (read from it by the first sample
//            of the list and kept in a file), drawn by plain QPainter calls into a pixmap of the
//            list's size (DisegnoNudo), the first drawing of the process.
// So each pays what only a first time pays: the file's pages read and decrypted, the memory
// faulted in, Qt's first layout and paint of a list, the fonts' first glyphs. The four take turns,
// `samples` times each (default 21), and their first quartiles count (ProcessiFreschi): list -
// empty <= 2 x (bare + paint), so that the list twice as slow fails.
//
// Memory, as the system sees it: the rise of the process's peak resident memory (VmHWM, nothing
// handed back first) over the bare statement, and from the main window shown up to the list's
// first paint, in the same samples (medians). The program's own part, the list's rise less the
// bare statement's (the page cache both fill alike), may be at most 4 MiB plus 165 bytes an
// article, within the rule's 20 MiB. And in one more fresh process, four openings in a row: the
// peak they reach, less the bare statement's rise, at most 4.5 MiB plus 175 bytes an article,
// within 20 MiB too (from the second opening on, the hidden list's view keeps the room of its
// row header and the sort's keys come on top of it): a list twice as large in memory fails at every
// size, where 20 MiB alone let one of 10,000 articles grow fourfold; and the peak after the fourth
// at most 1 MiB over the peak after the second, so that what an opening takes is given back to the
// next one.
//
//   bench_prima_apertura <database.mdb> [samples]
//
// The database comes from bench_crea_database_grande; it is only read. Run it on an X server
// (xvfb-run -a without a desktop).
#include "app/MenuPrincipale.h"
#include "articles/frmSelezioneArticolo.h"
#include "articles/modRicercaArticolo.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/modMain.h"
#include "core/frmMain.h"
#include "platform/db/Query.h"
#include "support/ConnessioneNuda.h"
#include "support/DisegnoNudo.h"
#include "support/Misure.h"
#include "support/ProcessiFreschi.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr double LimiteRapporto = 2;
constexpr double LimiteProprioMiB = 20;
constexpr double LimiteCrescitaMiB = 1;

// The program's own part grows with the articles listed: quiet runs measured 3.9, 5.8 and 12.9 MiB
// for 10,000, 30,000 and 100,000 articles the first time, 4.3 to 4.4, 6.1 to 6.2 and 13.6 to 14.0
// at the peak of four openings. Each is held to a share for the list's own structures and a share
// per article above those, within the rule's 20 MiB, so that a list twice as large in memory fails
// at every size.
double limiteProprio(double base, double bytePerArticolo, int articoli)
{
    return std::min(LimiteProprioMiB, base + bytePerArticolo * articoli / (1024.0 * 1024.0));
}
constexpr int Aperture = 4;
// The file the texts the list shows go through, from the first sample of the list to those of the
// bare paint: named by the benchmark's process in this variable, which its samples inherit.
const char VariabileDisegno[] = "QV_BENCH_DISEGNO_NUDO";

const QString QueryNudaArticoli = QStringLiteral(
    "SELECT IDArticolo, CodiceMagazzino, CodiceBarreFornitore, CodiceFornitore, DescrizionePrincipale, "
    "DescrizioneSecondaria1, DescrizioneSecondaria2 FROM Articoli");

// The search of every article from the window to search from, up to the list painted.
double ricerca()
{
    return misure::miglioriATurno(1, {[] { modRicercaArticolo::RicercaArticolo(QString(), 0, misure::finestraChiamante()); }})[0];
}

// The rows of the search's own statement.
double righeDellaRicerca()
{
    auto query = modRicercaArticolo::PreparaRicerca(QString(), 0);
    double righe = 0;
    while (query.next())
        ++righe;
    return righe;
}

bool mostrata(QWidget *finestra)
{
    if (!QTest::qWaitForWindowExposed(finestra))
        return false;
    QCoreApplication::processEvents();
    return true;
}

// In a fresh process: the bare statement.
int campioneNudo(const QString &percorso)
{
    misure::ConnessioneNuda connessione(percorso);
    if (!mostrata(misure::finestraChiamante()))
        return 2;
    const misure::CrescitaPicco picco;
    qint64 righe = 0;
    misure::riporta("ms", misure::miglioriATurno(1, {[&] { righe = connessione.leggi(QueryNudaArticoli); }})[0]);
    misure::riporta("MiB", picco.MiB());
    misure::riporta("righe", double(righe));
    return 0;
}

// In a fresh process: the one measure of the program named.
int campione(const QString &misura)
{
    contesto().caricaDati();
    const auto principale = std::make_unique<frmMain>(MenuPrincipale::Voci());
    principale->resize(1200, 900);
    principale->show();
    if (!mostrata(principale.get()) || !mostrata(misure::finestraChiamante()))
        return 2;
    const QString fileDisegno = qEnvironmentVariable(VariabileDisegno);
    if (misura == QLatin1String("elenco")) {
        const misure::CrescitaPicco picco;
        double mib = 0;
        misure::primaDellaConferma([&] {
            mib = picco.MiB();
            // What it shows, read once the peak is: the first sample keeps it for the bare paint.
            if (QAbstractItemView *vista = misure::vistaUltimoElenco(); vista && !QFile::exists(fileDisegno)) {
                misure::DisegnoNudo disegno;
                disegno.raccogli(*vista);
                disegno.salva(fileDisegno);
            }
        });
        misure::riporta("ms", ricerca());
        misure::primaDellaConferma({});
        misure::riporta("MiB", mib);
        misure::riporta("righe", righeDellaRicerca());
    } else if (misura == QLatin1String("vuoto")) {
        misure::riporta("ms", misure::miglioriATurno(1, {[] {
                            frmSelezioneArticolo elenco(misure::finestraChiamante());
                            elenco.evidenziaPrimaRiga();
                            elenco.exec();
                        }})[0]);
    } else if (misura == QLatin1String("disegno")) {
        misure::DisegnoNudo disegno;
        if (!disegno.carica(fileDisegno)) {
            std::fprintf(stderr, "cannot read what the list showed from %s\n", qPrintable(fileDisegno));
            return 2;
        }
        misure::riporta("ms", misure::miglioriATurno(1, {[&] { disegno.disegna(); }})[0]);
        misure::riporta("testi", disegno.testi());
    } else if (misura == QLatin1String("memoria")) {
        const misure::CrescitaPicco picco;
        for (int apertura = 0; apertura < Aperture; ++apertura) {
            misure::riporta("ms", ricerca());
            misure::riporta("picco", picco.MiB());
        }
    } else {
        return 2;
    }
    return 0;
}

// A time by its first quartile, memory by its median.
double conta(const std::vector<double> &valori, const char *unita)
{
    return qstrcmp(unita, "ms") == 0 ? misure::primoQuartile(valori) : misure::mediana(valori);
}

void stampa(const char *nome, const std::vector<double> &valori, const char *unita)
{
    std::printf("  %-34s %9.1f %s  (", nome, conta(valori, unita), unita);
    for (std::size_t i = 0; i < valori.size(); ++i)
        std::printf("%s%.1f", i ? " " : "", valori[i]);
    std::printf(")\n");
}

void stampaParteProprio(const char *nome, double mib, double limite)
{
    std::printf("  %-34s %9.1f MiB  (limit %.1f, the rule's %.0f, headroom %.2f)%s\n", nome, mib, limite, LimiteProprioMiB,
                limite / mib, mib <= limite ? "" : "  OVER");
    misure::riportaVerifica(QStringLiteral("memory, %1, MiB").arg(QString::fromUtf8(nome)), mib, limite, LimiteProprioMiB);
}

int principale(const misure::Argomenti &argomenti)
{
    const int campioni = argomenti.prove;
    const QStringList percorso{argomenti.percorso};
    QTemporaryDir cartella;
    qputenv(VariabileDisegno, QFile::encodeName(cartella.filePath(QStringLiteral("disegno.bin"))));
    const auto tempi = misure::campioniFreschi(
        percorso, {QStringLiteral("nudo"), QStringLiteral("elenco"), QStringLiteral("vuoto"), QStringLiteral("disegno")},
        campioni);
    const auto memoria = misure::campioniFreschi(percorso, {QStringLiteral("memoria")}, 1);
    if (!tempi || !memoria)
        return 2;
    auto figura = [&](const char *misura, const char *nome) {
        return tempi->at(QString::fromLatin1(misura)).at(QString::fromLatin1(nome));
    };
    const misure::Confronto confronto{misure::primoQuartile(figura("elenco", "ms")),
                                      misure::primoQuartile(figura("nudo", "ms")),
                                      misure::primoQuartile(figura("disegno", "ms")),
                                      misure::primoQuartile(figura("vuoto", "ms")), LimiteRapporto};
    const int righe = int(figura("nudo", "righe").front());
    const int righeRicerca = int(figura("elenco", "righe").front());
    std::printf("article pick list over %d articles, first opening in a fresh process, first quartile of %d samples\n", righe,
                campioni);
    stampa("bare statement, plain SQLCipher", figura("nudo", "ms"), "ms");
    stampa("pick list opened", figura("elenco", "ms"), "ms");
    stampa("empty list opened", figura("vuoto", "ms"), "ms");
    stampa(qPrintable(QStringLiteral("bare paint of its %1 texts").arg(figura("disegno", "testi").front())),
           figura("disegno", "ms"), "ms");
    std::printf("  %s\n", confronto.figure().constData());
    misure::riportaVerifica(QStringLiteral("first opening"), confronto);

    const double nudo = misure::mediana(figura("nudo", "MiB"));
    const double proprio = misure::mediana(figura("elenco", "MiB")) - nudo;
    std::printf("rise of the peak resident memory (VmHWM), MiB, median of %d samples\n", campioni);
    stampa("bare statement", figura("nudo", "MiB"), "MiB");
    stampa("pick list, up to its first paint", figura("elenco", "MiB"), "MiB");
    const double limitePrima = limiteProprio(4, 165, righe), limiteRipetuto = limiteProprio(4.5, 175, righe);
    stampaParteProprio("the program's own part", proprio, limitePrima);
    const std::vector<double> &picchi = memoria->at(QStringLiteral("memoria")).at(QStringLiteral("picco"));
    const double proprioRipetuto = picchi.back() - nudo;
    const double crescita = picchi.back() - picchi.at(1);
    std::printf("%d openings in one process\n", Aperture);
    stampa("peak rise after each", picchi, "MiB");
    stampa("opening times", memoria->at(QStringLiteral("memoria")).at(QStringLiteral("ms")), "ms");
    stampaParteProprio("the program's own part at the last", proprioRipetuto, limiteRipetuto);
    std::printf("  the peak after the last over the second %5.1f MiB  (limit %.0f)\n", crescita, LimiteCrescitaMiB);
    misure::riportaVerifica(QStringLiteral("memory, the peak after the last over the second, MiB"), crescita,
                            LimiteCrescitaMiB, LimiteCrescitaMiB);
    if (righeRicerca != righe)
        std::fprintf(stderr, "the search's statement gives %d rows, the bare one %d\n", righeRicerca, righe);
    return misure::esito(confronto.entro() && proprio <= limitePrima && proprioRipetuto <= limiteRipetuto &&
                             crescita <= LimiteCrescitaMiB && righeRicerca == righe,
                         argomenti.ingresso);
}

} // namespace

int main(int argc, char **argv)
{
    return misure::eseguiConCampioniFreschi(
        argc, argv, "bench_prima_apertura",
        [&](const QString &misura) {
            if (misura == QLatin1String("nudo"))
                return campioneNudo(QString::fromLocal8Bit(argv[1]));
            if (misure::preparaRicerche(argc, argv, "usage: bench_prima_apertura <database.mdb> [samples]") == 0)
                return 2;
            const int esito = campione(misura);
            modMain::ChiudiConnessione();
            return esito;
        },
        principale);
}
