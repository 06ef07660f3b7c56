// Measures the warehouse load browser on a large database, each list against the bare query that
// feeds it (the same SQL, stepping through the rows and reading the same columns):
// - every load of the year in "Tutti", up to the list painted;
// - the supplier tree filled, up to the tree painted;
// - the busiest supplier clicked (its whole year, beside its month nodes), up to its loads painted.
// Limit: each within twice its bare query and the bare paint of the texts it shows (DisegnoNudo)
// plus what making the same list appear costs with no rows (a year without loads, a supplier without
// loads, a tree without suppliers): shown - empty <= 2 x (bare + paint), all four printed.
//
//   bench_movimenti_magazzino <database.mdb> [runs]
//
// The database comes from bench_crea_database_grande; it is only read (a file from before the
// program's last upgrade step is copied and the copy upgraded). The measures take turns, at least
// the runs asked for (default 7), more when they take little time (a few seconds of turns), and the
// wall-clock time of each that a quarter of its turns beat counts (its first quartile). Run it on
// an X server (xvfb-run -a).
#include "archive/data/ChiaveNodo.h"
#include "archive/ModelloAlberoClienti.h"
#include "archive/ModelloDocumentiArchivio.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/modMain.h"
#include "platform/db/Query.h"
#include "support/DisegnoNudo.h"
#include "support/LimitePerScala.h"
#include "support/Misure.h"
#include "support/QueryNude.h"
#include "support/UltimoAnno.h"
#include "warehouse/data/ElenchiMovimenti.h"
#include "warehouse/frmVisualizzaMovimentiMagazzino.h"

#include <QApplication>
#include <QPersistentModelIndex>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <array>
#include <cstdio>

using misure::numero;

// From five quiet runs at each scale (scripts/bench-limiti): each at least 1.25 times the highest
// and below twice the lowest, per scale where the figure follows the scale (a supplier's year, 0.39
// to 0.58: three rows, which cost a fraction of the empty list). Every load 0.54 to 0.67, the tree
// 0.95 to 1.34; in a later quiet run every load 0.84 at 1.0 and the tree 1.51 at 0.1.
constexpr double LimiteTutti = 1.05, LimiteAlbero = 1.9;
constexpr misure::LimitiPerScala LimitiFornitore{0.9, 0.85, 0.7};

int main(int argc, char **argv)
{
    const auto argomenti = misure::argomentiConDisplay(argc, argv, "bench_movimenti_magazzino");
    if (!argomenti)
        return 2;
    QApplication app(argc, argv);
    QTemporaryDir cartella;
    // The last year with loads and its busiest supplier.
    qint64 anno = 0;
    if (misure::apriSullUltimoAnno(argomenti->percorso, cartella, anno,
                                   QStringLiteral("SELECT max(AnnoDocumento) FROM MovimentiMagazzino"))
            .isEmpty())
        return 2;
    const qint64 fornitore = numero(QStringLiteral("SELECT IDFornitore FROM MovimentiMagazzino WHERE AnnoDocumento = ? "
                                                   "GROUP BY IDFornitore ORDER BY count(*) DESC LIMIT 1"),
                                    {anno});

    frmVisualizzaMovimentiMagazzino finestra;
    finestra.resize(finestra.sizeHint());
    finestra.show();
    QApplication::processEvents();
    auto *tutti = finestra.findChild<QTreeView *>(QStringLiteral("lvwDocumentiEx"));
    auto *albero = finestra.findChild<QTreeView *>(QStringLiteral("tvwClienti"));
    auto *perFornitore = finestra.findChild<QTreeView *>(QStringLiteral("lvwDocumenti"));
    const auto opzioni = std::array{finestra.findChild<QRadioButton *>(QStringLiteral("optTipoVisualizzazione_0")),
                                     finestra.findChild<QRadioButton *>(QStringLiteral("optTipoVisualizzazione_1"))};
    const auto vista = [&](int indice) {
        opzioni[std::size_t(indice)]->setChecked(true);
        finestra.optTipoVisualizzazione_Click(indice);
        QApplication::processEvents();
    };
    // A node of the tree clicked with the mouse.
    const auto clic = [&](const QModelIndex &nodo) { misure::clicSulNodo(albero, nodo); };
    // A supplier with no load in the year: clicking it makes the list appear with no rows.
    const qint64 senzaCarichi = numero(QStringLiteral("SELECT IDCliente FROM Clienti WHERE Tipo = 'F' AND IDCliente NOT IN "
                                                      "(SELECT IDFornitore FROM MovimentiMagazzino WHERE AnnoDocumento = ?) "
                                                      "ORDER BY Cliente LIMIT 1"),
                                       {anno});
    const auto nodo = [&](qint64 id) {
        if (!misure::nodoConChiave(albero->model(), albero->model()->index(0, 0), archivio::chiaveCliente(id)).isValid())
            finestra.CaricaFornitori(); // the tree was emptied: its suppliers come back
        return misure::nodoConChiave(albero->model(), albero->model()->index(0, 0), archivio::chiaveCliente(id));
    };

    // The supplier found, clicked once already (its month nodes made then) and brought into view
    // beforehand, untimed, as the user sees a node before clicking it: finding it among the
    // suppliers, making its months and scrolling the tree are not the list's cost.
    QPersistentModelIndex daCliccare;
    const auto pronto = [&](qint64 id) {
        vista(1);
        daCliccare = nodo(id);
        if (albero->model()->rowCount(daCliccare) == 0)
            clic(daCliccare);
        albero->scrollTo(daCliccare);
        QApplication::processEvents();
        finestra.repaint(); // nothing of the window left to paint but what the click changes
    };

    int righe[3] = {}, nude[3] = {};
    // The bare paint of what each list shows, read from it right after its measure painted it.
    misure::DisegnoNudo disegni[3];
    const std::vector<misure::MisuraPreparata> misure{
        {[&] { vista(0); }, [&] { nude[0] = misure::queryNuda(magazzino::queryMovimenti(anno)); }},
        {[&] { vista(0); },
         [&] {
             finestra.CaricaMovimenti();
             tutti->viewport()->repaint();
             righe[0] = tutti->model()->rowCount();
         }},
        disegni[0].turno([&]() -> const QAbstractItemView & { return *tutti; }),
        {[&] { vista(0); },
         [&] {
             // The same filling for a year without loads.
             contesto().annoRiferimento = QStringLiteral("1900");
             finestra.CaricaMovimenti();
             tutti->viewport()->repaint();
             contesto().annoRiferimento = QString::number(anno);
         }},
        {[&] { vista(1); }, [&] { nude[1] = misure::nomiNudi(magazzino::queryFornitori()); }},
        {[&] { vista(1); },
         [&] {
             finestra.CaricaFornitori();
             albero->viewport()->repaint();
             righe[1] = albero->model()->rowCount(albero->model()->index(0, 0));
         }},
        disegni[1].turno([&]() -> const QAbstractItemView & { return *albero; }),
        {[&] { vista(1); },
         [&] {
             // A tree of the root alone, painted.
             static_cast<ModelloAlberoClienti *>(albero->model())->impostaClienti({});
             albero->viewport()->repaint();
         }},
        {[&] { vista(1); }, [&] { nude[2] = misure::queryNuda(magazzino::queryMovimentiFornitore(anno, fornitore)); }},
        {[&] { pronto(fornitore); },
         [&] {
             clic(daCliccare);
             perFornitore->viewport()->repaint();
             righe[2] = perFornitore->model()->rowCount();
         }},
        disegni[2].turno([&]() -> const QAbstractItemView & { return *perFornitore; }),
        {[&] { pronto(senzaCarichi); },
         [&] {
             clic(daCliccare);
             perFornitore->viewport()->repaint();
         }},
    };
    int turni = 0;
    const std::vector<double> t =
        misure::quartiliATurnoPerTempo(std::max(argomenti->prove, misure::TurniElenchiBrevi), misure, turni);

    const char *nomi[] = {"every load of the year in \"Tutti\"", "supplier tree", "a supplier's year"};
    const double limiti[] = {LimiteTutti, LimiteAlbero, misure::limitePerScala(argomenti->percorso, LimitiFornitore)};
    std::printf("warehouse loads, year %lld, supplier %lld, first quartile of %d turns\n", anno, fornitore, turni);
    bool entro = true;
    for (int i = 0; i < 3; ++i) {
        const auto tempo = [&](int j) { return t[std::size_t(4 * i + j)]; };
        const misure::Confronto confronto{tempo(1), tempo(0), tempo(2), tempo(3), limiti[i]};
        if (righe[i] != nude[i]) {
            std::fprintf(stderr, "%s: the list shows %d rows, the query gives %d\n", nomi[i], righe[i], nude[i]);
            entro = false;
        }
        std::printf("  %s, %d rows (%d texts in sight): %s\n", nomi[i], righe[i], disegni[i].testi(),
                    confronto.figure().constData());
        misure::riportaVerifica(QString::fromUtf8(nomi[i]), confronto);
        entro = entro && confronto.entro();
    }
    finestra.close();
    modMain::ChiudiConnessione();
    return misure::esito(entro, argomenti->ingresso);
}
