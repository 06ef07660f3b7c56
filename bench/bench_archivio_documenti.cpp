// Measures the document archive browser on a large database, each list against the bare query
// that feeds it (the same SQL, stepping through the rows and reading the same columns):
// - the invoices of a year and register listed in "Tutte", up to the list painted;
// - the customer tree filled, up to the tree painted;
// - a customer's month clicked, up to its documents painted;
// - the customer clicked (its whole year, beside its month nodes), up to its documents painted.
//
//   bench_archivio_documenti <database.mdb> [runs]
//
// The database comes from bench_crea_database_grande; it is only read. A file from before the
// program's last upgrade step is copied and the copy upgraded. The measures take turns, at least the
// runs asked for (default 7), more when they take little time (a few seconds of turns), and the
// wall-clock time of each that a quarter of its turns beat counts (its first quartile); each list
// is held to twice its bare query and the bare paint of the texts it shows (DisegnoNudo), plus what
// a list of the same window costs to fill and paint with no rows (for a customer's documents: a
// customer without documents clicked after the same list as the click measured, so that the tree's
// selection and the label change alike): shown - empty <= 2 x (bare + paint). Run it on an X
// server (xvfb-run -a without a desktop).
#include "archive/frmVisualizzaArchivioDocumenti.h"
#include "archive/ModelloAlberoClienti.h"
#include "archive/data/ChiaveNodo.h"
#include "archive/data/ElenchiArchivio.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/db/AggiornamentiSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/DisegnoNudo.h"
#include "support/LimitePerScala.h"
#include "support/Misure.h"
#include "support/QueryNude.h"
#include "support/UltimoAnno.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPersistentModelIndex>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>

namespace {

using misure::nodoConChiave;
using misure::numero;
using misure::queryNuda;

// From five quiet runs at each scale (scripts/bench-limiti): each at least 1.25 times the highest
// and below twice the lowest, per scale where the figure follows the scale (the tree of every
// customer grows with them). Quiet runs: every invoice of the year 0.68 to 0.96, a customer's year
// 0.74 to 0.94, the tree 0.71 to 0.77 at 0.1 (0.93 to 1.31 above it), a customer's month 0.62 to
// 0.95, 0.58 to 0.77 and 0.69 to 0.98 (on another machine of the kind up to 1.06 at 1.0).
constexpr double LimiteTutte = 1.3, LimiteAnno = 1.3;
constexpr misure::LimitiPerScala LimitiAlbero{1.35, 1.45, 1.65}, LimitiMese{1.2, 1.1, 1.4};

} // namespace

int main(int argc, char **argv)
{
    const auto argomenti = misure::argomentiConDisplay(argc, argv, "bench_archivio_documenti");
    if (!argomenti)
        return 2;
    QApplication app(argc, argv);
    QTemporaryDir cartella;
    // The last year, its first register, its busiest customer and that customer's busiest month.
    qint64 anno = 0;
    if (misure::apriSullUltimoAnno(argomenti->percorso, cartella, anno).isEmpty())
        return 2;
    const int registro = 1;
    const qint64 cliente = numero(QStringLiteral("SELECT IDCliente FROM Fatture WHERE AnnoDocumento = ? AND NumeroRegistro = ? "
                                                 "AND TipoDocumento IN (2, 1) GROUP BY IDCliente ORDER BY count(*) DESC LIMIT 1"),
                                  {anno, registro});
    const int mese = int(numero(QStringLiteral("SELECT CAST(substr(DataDocumento, 6, 2) AS INTEGER) FROM Fatture WHERE IDCliente = ? "
                                               "AND AnnoDocumento = ? AND NumeroRegistro = ? AND TipoDocumento IN (2, 1) "
                                               "GROUP BY 1 ORDER BY count(*) DESC LIMIT 1"),
                                {cliente, anno, registro}));
    const archivio::FiltroArchivio filtro{2, anno, registro};
    // A customer without documents of the kind that year: its list appears with no rows.
    const qint64 senzaDocumenti = numero(QStringLiteral("SELECT IDCliente FROM Clienti WHERE IDCliente > 0 AND IDCliente NOT IN "
                                                        "(SELECT IDCliente FROM Fatture WHERE AnnoDocumento = ?) "
                                                        "ORDER BY IDCliente LIMIT 1"),
                                         {anno});

    frmVisualizzaArchivioDocumenti finestra; // opens on the invoices of the first register
    finestra.resize(finestra.sizeHint());
    finestra.show();
    QApplication::processEvents();
    auto *tutte = finestra.findChild<QTreeView *>(QStringLiteral("lvwDocumentiEx"));
    auto *albero = finestra.findChild<QTreeView *>(QStringLiteral("tvwClienti"));
    auto *perCliente = finestra.findChild<QTreeView *>(QStringLiteral("lvwDocumenti"));
    auto *opzioneTutte = finestra.findChild<QRadioButton *>(QStringLiteral("optTipoVisualizzazione_0"));
    auto *opzionePerCliente = finestra.findChild<QRadioButton *>(QStringLiteral("optTipoVisualizzazione_1"));
    const auto vista = [&](bool perClienti) {
        (perClienti ? opzionePerCliente : opzioneTutte)->setChecked(true);
        finestra.optTipoVisualizzazione_Click(perClienti ? 1 : 0);
        QApplication::processEvents();
    };
    const auto nodoDi = [&](qint64 id) {
        return nodoConChiave(albero->model(), albero->model()->index(0, 0), archivio::chiaveCliente(id));
    };
    const auto nodoCliente = [&] { return nodoDi(cliente); };
    // A node of the tree clicked with the mouse.
    const auto clic = [&](const QModelIndex &nodo) { misure::clicSulNodo(albero, nodo); };
    // The node found and brought into view beforehand, untimed, as the user sees a node before
    // clicking it: finding it among the customers, expanding and scrolling the tree are not the
    // list's cost.
    QPersistentModelIndex daCliccare;
    const auto inVista = [&](const QModelIndex &nodo) {
        daCliccare = nodo;
        albero->scrollTo(nodo);
        QApplication::processEvents();
        finestra.repaint(); // nothing of the window left to paint but what the click changes
    };
    // The customer clicked once: its month nodes are there from then on.
    vista(true);
    clic(nodoCliente());
    const QModelIndex nodoMese = nodoConChiave(albero->model(), nodoCliente(), archivio::chiaveMese(mese, cliente));

    int righeVuote = -1, righeAlberoVuoto = -1, righeClienteVuoto = -1;
    const auto vuotaDopo = [&](std::function<QModelIndex()> nodoPrima) {
        return misure::MisuraPreparata{
            [&, nodoPrima] {
                vista(true);
                if (!nodoDi(senzaDocumenti).isValid())
                    finestra.CaricaAlberoClienti();
                // Both customers clicked once already, as the customers of the other measures:
                // their month nodes are made then, and the timed click only lists.
                for (qint64 id : {cliente, senzaDocumenti})
                    if (albero->model()->rowCount(nodoDi(id)) == 0)
                        clic(nodoDi(id));
                clic(nodoPrima());
                inVista(nodoDi(senzaDocumenti));
            },
            [&] {
                clic(daCliccare);
                perCliente->viewport()->repaint();
                righeClienteVuoto = std::max(righeClienteVuoto, perCliente->model()->rowCount());
            }};
    };
    int righeTutte = 0, righeClienti = 0, righeMese = 0, righeCliente = 0;
    // The bare paint of what each list shows ("Tutte", the tree, a month, a year), read from it
    // right after its measure painted it.
    misure::DisegnoNudo disegni[4];
    int nudeTutte = 0, nudeClienti = 0, nudeMese = 0, nudeCliente = 0;
    const std::vector<misure::MisuraPreparata> misure{
        {[&] { vista(false); }, [&] { nudeTutte = queryNuda(archivio::queryElencoTutte(filtro)); }},
        {[&] { vista(false); },
         [&] {
             finestra.CaricaElencoTutte();
             tutte->viewport()->repaint();
             righeTutte = tutte->model()->rowCount();
         }},
        disegni[0].turno([&]() -> const QAbstractItemView & { return *tutte; }),
        {[&] { vista(true); }, [&] { nudeClienti = misure::nomiNudi(archivio::queryClientiArchivio()); }},
        {[&] { vista(true); },
         [&] {
             finestra.CaricaAlberoClienti();
             albero->viewport()->repaint();
             righeClienti = albero->model()->rowCount(albero->model()->index(0, 0));
         }},
        disegni[1].turno([&]() -> const QAbstractItemView & { return *albero; }),
        {[&] { vista(true); }, [&] { nudeMese = queryNuda(archivio::queryDocumentiCliente(filtro, cliente, mese)); }},
        {[&] {
             vista(true);
             if (!nodoCliente().isValid() || albero->model()->rowCount(nodoCliente()) == 0)
                 clic(nodoCliente()); // the tree was built again: the months come back
             inVista(nodoConChiave(albero->model(), nodoCliente(), archivio::chiaveMese(mese, cliente)));
         },
         [&] {
             clic(daCliccare);
             perCliente->viewport()->repaint();
             righeMese = perCliente->model()->rowCount();
         }},
        disegni[2].turno([&]() -> const QAbstractItemView & { return *perCliente; }),
        {[&] { vista(true); }, [&] { nudeCliente = queryNuda(archivio::queryDocumentiCliente(filtro, cliente)); }},
        {[&] {
             vista(true);
             inVista(nodoCliente());
         },
         [&] {
             clic(daCliccare);
             perCliente->viewport()->repaint();
             righeCliente = perCliente->model()->rowCount();
         }},
        disegni[3].turno([&]() -> const QAbstractItemView & { return *perCliente; }),
        // What painting alone costs: the list of a few rows is painted whatever its query costs.
        {[&] { vista(true); }, [&] { perCliente->viewport()->repaint(); }},
        // The same window's list filled and painted with no rows (a year without documents): what
        // a list of this window costs to appear whatever its query.
        {[&] { vista(false); },
         [&] {
             contesto().annoRiferimento = QString::number(anno + 1000);
             finestra.CaricaElencoTutte();
             tutte->viewport()->repaint();
             righeVuote = tutte->model()->rowCount();
             contesto().annoRiferimento = QString::number(anno);
         }},
        // The tree with no customers, and the customer's list with no rows (a customer without
        // documents clicked): each list's own cost of appearing empty.
        {[&] { vista(true); },
         [&] {
             static_cast<ModelloAlberoClienti *>(albero->model())->impostaClienti({});
             albero->expand(albero->model()->index(0, 0));
             albero->viewport()->repaint();
             righeAlberoVuoto = albero->model()->rowCount(albero->model()->index(0, 0));
         }},
        // A customer without documents clicked after the busiest customer's month, and after its
        // year: the tree's selection moves and the label changes as in the clicks measured, from
        // the same list, and the list is left with no rows.
        vuotaDopo([&] { return nodoConChiave(albero->model(), nodoCliente(), archivio::chiaveMese(mese, cliente)); }),
        vuotaDopo(nodoCliente),
    };
    (void)nodoMese;
    int turni = 0;
    const std::vector<double> quartili =
        misure::quartiliATurnoPerTempo(std::max(argomenti->prove, misure::TurniElenchiBrevi), misure, turni);

    struct Esito {
        const char *nome;
        int righe, nude;
        double lista, query, disegno, vuota;
        double limite = 0; // 0: reported, not held to a limit
    };
    const Esito esiti[] = {
        {"invoices of the year in \"Tutte\"", righeTutte, nudeTutte, quartili[1], quartili[0], quartili[2], quartili[13],
         LimiteTutte},
        {"customer tree", righeClienti, nudeClienti, quartili[4], quartili[3], quartili[5], quartili[14],
         misure::limitePerScala(argomenti->percorso, LimitiAlbero)},
        {"a customer's month", righeMese, nudeMese, quartili[7], quartili[6], quartili[8], quartili[16],
         misure::limitePerScala(argomenti->percorso, LimitiMese)},
        {"a customer's year", righeCliente, nudeCliente, quartili[10], quartili[9], quartili[11], quartili[15], LimiteAnno},
    };
    std::printf("document archive, year %lld, register %d, customer %lld, month %d, first quartile of %d turns\n", anno, registro,
                cliente, mese, turni);
    std::printf("  each list filled and painted with no rows: \"Tutte\" %.2f ms (%d rows), tree %.2f ms (%d rows), "
                "customer's list after a month %.2f ms, after a year %.2f ms (%d rows)\n",
                quartili[13], righeVuote, quartili[14], righeAlberoVuoto, quartili[15], quartili[16], righeClienteVuoto);
    bool entro = righeVuote == 0 && righeAlberoVuoto == 0 && righeClienteVuoto == 0;
    for (int i = 0; i < 4; ++i) {
        const Esito &e = esiti[i];
        if (e.righe != e.nude) {
            std::fprintf(stderr, "%s: the list shows %d rows, the query gives %d\n", e.nome, e.righe, e.nude);
            entro = false;
        }
        const misure::Confronto confronto{e.lista, e.query, e.disegno, e.vuota, e.limite};
        std::printf("  %s, %d rows (%d texts in sight): %s\n", e.nome, e.righe, disegni[i].testi(),
                    confronto.figure().constData());
        misure::riportaVerifica(QString::fromUtf8(e.nome), confronto);
        entro = entro && confronto.entro();
    }
    std::printf("  painting the customer's list alone: %.2f ms\n", quartili[12]);
    finestra.close();
    modMain::ChiudiConnessione();
    return misure::esito(entro, argomenti->ingresso);
}
