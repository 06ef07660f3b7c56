// The price-list update window with every article of a price list loaded, the first time in a
// process and then again, against the bare statement that feeds it:
//   query    the list's articles as the window reads them: the join of the articles, their
//            prices in the list and their VAT rates, in the articles' order, stepped through with
//            its columns read as the list needs them (ID, two texts, price, rate). The window
//            puts them in description order itself (from the index on the description); the same
//            join ordered by description through the collation took up to twice the window at
//            the largest scale, so that a window twice as slow could not be told from the scale;
//   window   the window made and shown and the list loaded by "Filtra / Cerca", up to the end of
//            the list's first paint;
//   empty    the window made and shown with its empty list, up to the end of the list's first
//            paint;
//   paint    the texts the list showed as its first paint ended (its cells in sight and its
//            headings) drawn by plain QPainter calls into a pixmap of the list's size (DisegnoNudo).
// Later openings: in this process, taking turns (at least `runs`, more when they take little time:
// a few seconds of turns), the best counts; what the list shows is read from it at its first
// opening here. First opening: each sample runs in a fresh process of
// this benchmark with the database opened as the program opens it, so that each pays what a first
// time pays (the file's pages read and decrypted, the memory faulted in, Qt's first layout and
// paint, the fonts' first glyphs; the bare paint draws the texts read here, passed in a file, after
// the window shown empty, untimed, as the empty side's process has it); the four take turns, `runs`
// times each (default 21), and their first quartiles count (ProcessiFreschi). Both are held to
// window - empty <= Limite x (query + paint). List 3.
//
//   bench_apertura_aggiornamento_listino <database.mdb> [runs]
//
// The database comes from bench_crea_database_grande; it is only read. Run it on an X server
// (xvfb-run -a without a desktop).
#include "articles/frmAggiornamentoListino.h"
#include "core/data/modMain.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/interaction/DialogService.h"
#include "support/DisegnoNudo.h"
#include "support/Misure.h"
#include "support/NessunDialogo.h"
#include "support/ProcessiFreschi.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int listino = 3;
// Quiet runs at each scale: the first opening 1.02 to 1.46 (once 1.72), the later ones 1.13 to
// 1.48; at least 1.25 times the highest and below twice the lowest.
constexpr double Limite = 1.9;
int righeMostrate = 0;

// What the window reads, in the order it reads it: written here, apart from the code it judges.
const QString Sql = QStringLiteral(
    "SELECT Articoli.IDArticolo, Articoli.CodiceMagazzino, Articoli.DescrizionePrincipale, ListiniPrezzi.Prezzo, "
    "TabellaCodiciIva.AliquotaIva FROM TabellaCodiciIva INNER JOIN (Articoli INNER JOIN ListiniPrezzi ON "
    "Articoli.IDArticolo = ListiniPrezzi.IDArticolo) ON TabellaCodiciIva.IDCodiceIva = Articoli.IDCodiceIva "
    "WHERE ListiniPrezzi.IDListino = ? ORDER BY ListiniPrezzi.IDArticolo");

int queryNuda()
{
    auto query = modMain::ConnessioneDB().prepara(Sql);
    query.bind(1, listino);
    int righe = 0;
    qint64 somma = 0; // used, so the reads are not optimised away
    while (query.next()) {
        somma += query.intero(0) + query.testo(1).size() + query.testo(2).size() + query.valuta(3).decimillesimi() +
                 query.intero(4);
        ++righe;
    }
    if (somma == -1)
        std::puts("");
    return righe;
}

// The file the texts the list shows go through to the samples of the bare paint, named in this
// variable, which the samples inherit.
const char VariabileDisegno[] = "QV_BENCH_DISEGNO_NUDO";

// The window made and shown, loaded when `carica`, up to the end of its list's first paint; then
// closed. With `disegno` not yet collected, what the list shows is read into it before it closes.
double finestra(bool carica, misure::DisegnoNudo *disegno = nullptr)
{
    std::unique_ptr<frmAggiornamentoListino> aperta;
    QTreeView *lista = nullptr;
    const double ms = misure::finoAlPrimoDisegno([&]() -> QWidget * {
        aperta = std::make_unique<frmAggiornamentoListino>();
        aperta->show();
        lista = aperta->findChild<QTreeView *>(QStringLiteral("lvwListino"));
        if (carica) {
            auto *listini = aperta->findChild<QComboBox *>(QStringLiteral("cmbListini"));
            listini->setCurrentIndex(listini->findData(listino));
            aperta->findChild<QPushButton *>(QStringLiteral("cmdFiltra"))->click();
        }
        return lista->viewport();
    });
    righeMostrate = lista->model()->rowCount();
    if (disegno && !disegno->raccolto() && ms >= 0)
        disegno->raccogli(*lista);
    return ms;
}

void stampa(const char *titolo, const misure::Confronto &c)
{
    std::printf("%s\n  %s\n", titolo, c.figure().constData());
}

// The database opened as the program opens it, for reading, any message a failure.
bool prepara(const QString &percorso)
{
    static misure::NessunDialogo dialoghi;
    ui::impostaDialoghi(&dialoghi);
    return misure::apriInLettura(percorso);
}

// In a sample's process: the one measure named.
int campione(const QString &misura)
{
    double ms = -1;
    if (misura == QLatin1String("query"))
        ms = misure::miglioriATurno(1, {[] { righeMostrate = queryNuda(); }})[0];
    else if (misura == QLatin1String("finestra") || misura == QLatin1String("vuota"))
        ms = finestra(misura == QLatin1String("finestra"));
    else if (misura == QLatin1String("disegno")) {
        // After the window shown empty, untimed, as the empty side's process has it: the fonts
        // set up and the headings' glyphs drawn once, which the two sides of the window share.
        misure::DisegnoNudo disegno;
        if (!disegno.carica(qEnvironmentVariable(VariabileDisegno)) || finestra(false) < 0)
            return 2;
        ms = misure::miglioriATurno(1, {[&] { disegno.disegna(); }})[0];
    }
    if (ms < 0)
        return 2;
    misure::riporta("ms", ms);
    misure::riporta("righe", righeMostrate);
    modMain::ChiudiConnessione();
    return 0;
}

int principale(const misure::Argomenti &argomenti)
{
    if (!prepara(argomenti.percorso))
        return 2;
    int righeQuery = 0;
    int righeFinestra = 0;
    misure::DisegnoNudo disegno;
    // The windows are timed up to their own paint: the turns are taken here. The first warms the
    // caches, reads what the list shows, and sets how many follow: a few seconds of them, at
    // least the runs asked for.
    double nudo = 1e300, mostrato = 1e300, disegnato = 1e300, vuoto = 1e300;
    int turni = 0;
    for (int prova = -1; prova < turni; ++prova) {
        const double q = misure::miglioriATurno(1, {[&] { righeQuery = queryNuda(); }})[0];
        const double f = finestra(true, &disegno);
        righeFinestra = righeMostrate;
        const double d = misure::miglioriATurno(1, {[&] { disegno.disegna(); }})[0];
        const double v = finestra(false);
        if (prova < 0) {
            turni = misure::turniPer(q + f + d + v, argomenti.prove);
            continue;
        }
        nudo = std::min(nudo, q);
        mostrato = std::min(mostrato, f);
        disegnato = std::min(disegnato, d);
        vuoto = std::min(vuoto, v);
    }
    modMain::ChiudiConnessione();
    if (righeQuery != righeFinestra) {
        std::fprintf(stderr, "the window shows %d rows, the query gives %d\n", righeFinestra, righeQuery);
        return 1;
    }

    QTemporaryDir cartella;
    const QString fileDisegno = cartella.filePath(QStringLiteral("disegno.bin"));
    if (!disegno.salva(fileDisegno)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fileDisegno));
        return 2;
    }
    qputenv(VariabileDisegno, QFile::encodeName(fileDisegno));
    const auto fredde = misure::campioniFreschi(
        {argomenti.percorso},
        {QStringLiteral("query"), QStringLiteral("finestra"), QStringLiteral("disegno"), QStringLiteral("vuota")},
        argomenti.prove);
    if (!fredde)
        return 2;
    const auto quartile = [&](const char *misura) {
        return misure::primoQuartile(fredde->at(QString::fromLatin1(misura)).at(QStringLiteral("ms")));
    };
    const misure::Confronto prima{quartile("finestra"), quartile("query"), quartile("disegno"), quartile("vuota"), Limite};
    const misure::Confronto dopo{mostrato, nudo, disegnato, vuoto, Limite};
    std::printf("price-list update window, list %d, %d articles, %d texts in sight\n", listino, righeQuery,
                disegno.testi());
    stampa(qPrintable(QStringLiteral("first opening in a fresh process, first quartile of %1 samples").arg(argomenti.prove)), prima);
    misure::riportaVerifica(QStringLiteral("first opening"), prima);
    for (const char *misura : {"query", "finestra", "disegno", "vuota"}) {
        std::printf("    %-9s", misura);
        for (double v : fredde->at(QString::fromLatin1(misura)).at(QStringLiteral("ms")))
            std::printf(" %7.1f", v);
        std::printf("\n");
    }
    stampa(qPrintable(QStringLiteral("later openings, best of %1 turns").arg(turni)), dopo);
    misure::riportaVerifica(QStringLiteral("later openings"), dopo);
    ui::impostaDialoghi(nullptr);
    return misure::esito(prima.entro() && dopo.entro(), argomenti.ingresso);
}

} // namespace

int main(int argc, char **argv)
{
    return misure::eseguiConCampioniFreschi(
        argc, argv, "bench_apertura_aggiornamento_listino",
        [&](const QString &misura) { return prepara(QString::fromLocal8Bit(argv[1])) ? campione(misura) : 2; }, principale);
}
