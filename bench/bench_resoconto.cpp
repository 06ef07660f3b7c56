// Measures the invoice summary and the two prints of the schedule subsystem on a large database:
// - a year's summary (first register, every kind) refreshed up to its list painted, against its
//   bare query and the bare paint of the texts the list shows (DisegnoNudo), plus the refresh of a
//   year without documents (limit: shown - empty <= 2 x (bare + paint));
// - the print data of that summary and of the year's schedule (every box ticked), against their
//   bare queries (limits 1.7 and 2: the summary's data measures 0.97 to 1.19 at every scale, so
//   that twice as slow fails);
// - each print as its button runs it (the selection read again, its print data made, the preview
//   shown) up to the end of the first paint of its pages, against its bare query and the bare paint
//   of its first page's texts (into a pixmap of the page's size, as the preview draws a page), plus
//   the same preview window shown with no rows (limit: shown - empty <= 2 x (bare + paint), so that
//   a preview twice as slow to appear fails).
//
//   bench_resoconto <database.mdb> [runs]
//
// The database comes from bench_crea_database_grande; it is only read. Run it on an X server
// (xvfb-run -a without a desktop).
#include "archive/data/ElenchiArchivio.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/interaction/DialogService.h"
#include "printing/modStampe.h"
#include "schedule/data/Resoconto.h"
#include "schedule/SelezioneDocumenti.h"
#include "schedule/frmResoconto.h"
#include "support/DisegnoNudo.h"
#include "support/LimitePerScala.h"
#include "support/Misure.h"
#include "support/NessunDialogo.h"
#include "support/PrimaPagina.h"
#include "support/UltimoAnno.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// From quiet runs at each scale (scripts/bench-limiti) on two machines of the kind: each at least
// 1.25 times the highest seen. The summary list 0.88 to 1.21 on one, up to 1.39 on the other; its
// print data 0.84 to 1.13 and up to 1.24. The previews grow as the scale shrinks, where their empty
// window weighs more: the schedule's 1.29 to 1.60 at 0.1 on one and up to 1.53 on the other (up to
// 1.38 and 1.21 at 0.3 and 1.0), the summary's up to 1.72, 1.32 and 1.18; where 1.25 times that is
// over the rule, the rule's 2.
constexpr double LimiteElenco = 1.8;
constexpr misure::LimitiPerScala LimitiAnteprimaElenco{misure::LimiteRegola, 1.7, 1.6};
constexpr misure::LimitiPerScala LimitiAnteprimaScadenze{misure::LimiteRegola, misure::LimiteRegola, 1.6};
constexpr double LimiteDatiElenco = 1.6, LimiteDatiScadenze = 2;
// At 1.0 a turn of every measure takes half a second: the 8 turns of four seconds left the summary's
// print data to one lucky turn of its bare query (1.04 to 1.42 over three quiet runs).
constexpr int TurniMinimi = 16;

// Steps through the rows reading every column; the rows.
int queryNuda(const archivio::QueryArchivio &q)
{
    auto query = archivio::prepara(modMain::ConnessioneDB(), q);
    int righe = 0;
    qint64 somma = 0; // used, so the reads are not optimised away
    while (query.next()) {
        for (int c = 0; c < query.numeroColonne(); ++c)
            somma += query.testo(c).size();
        ++righe;
    }
    if (somma == -1)
        std::puts("");
    return righe;
}

} // namespace

int main(int argc, char **argv)
{
    const auto argomenti = misure::argomentiConDisplay(argc, argv, "bench_resoconto");
    if (!argomenti)
        return 2;
    QApplication app(argc, argv);
    QTemporaryDir cartella;
    qint64 anno = 0;
    const QString percorso = misure::apriSullUltimoAnno(argomenti->percorso, cartella, anno);
    if (percorso.isEmpty())
        return 2;
    misure::NessunDialogo nessunDialogo;
    ui::impostaDialoghi(&nessunDialogo);
    const QString annoPieno = QString::number(anno);

    auto finestra = std::make_unique<frmResoconto>();
    finestra->resize(1000, 700);
    finestra->show();
    QApplication::processEvents();
    auto *lista = finestra->findChild<QTreeView *>(QStringLiteral("lvwDettaglio"));
    int righeMostrate = 0, righeNude = 0, righeScadenze = 0, righeScadenzeNude = 0;
    const auto refresh = [&](const QString &annoDiLavoro) {
        contesto().annoRiferimento = annoDiLavoro;
        finestra->AggiornaElenco();
        lista->viewport()->repaint();
        contesto().annoRiferimento = annoPieno;
        return lista->model()->rowCount();
    };
    scadenzario::FiltroScadenze tutte;
    tutte.anno = anno;
    tutte.saldate = true;
    tutte.escludiNonScadute = false;
    tutte.giorni = 10;
    tutte.oggi = QDate::currentDate();
    std::optional<modStampe::PreparazioneStampa> stampaElenco, stampaScadenze;
    const auto preparaElenco = [&] {
        return scadenzario::PreparaElencoFatture(scadenzario::LeggiResoconto(modMain::ConnessioneDB(), finestra->Filtro()),
                                                 QStringLiteral("Intero anno"), anno);
    };
    const auto preparaScadenze = [&] {
        return scadenzario::PreparaStampaScadenzario(scadenzario::LeggiScadenze(modMain::ConnessioneDB(), tutte),
                                                     QStringLiteral("Intero anno"), QStringLiteral("Tutti i Clienti"),
                                                     QStringLiteral("Tutti i Registri"));
    };
    // The print as its button runs it, up to the first page painted; what the preview shows read
    // into `disegno` the first time.
    const auto anteprima = [&](const QString &layout, const std::function<modStampe::PreparazioneStampa()> &prepara,
                               misure::DisegnoNudo &disegno) {
        return misure::primaPagina(
            layout,
            [&] { scadenzario::StampaSelezione(true, prepara, QStringLiteral("bench_resoconto"), finestra.get()); },
            &disegno);
    };
    const QString layoutElenco = preparaElenco().layout, layoutScadenze = preparaScadenze().layout;
    // A preview times itself, up to its pages painted: the summary's, its empty one, the
    // schedule's, its empty one.
    std::vector<double> anteprime[4];
    // The bare paint of what the list shows and of each preview's first page.
    misure::DisegnoNudo disegnoLista, disegnoAnteprimaElenco, disegnoAnteprimaScadenze;

    const std::vector<misure::MisuraPreparata> misure{
        {{}, [&] { righeNude = queryNuda(scadenzario::queryResoconto(finestra->Filtro())); }},
        {{}, [&] { righeMostrate = refresh(annoPieno); }},
        disegnoLista.turno([&]() -> const QAbstractItemView & { return *lista; }),
        {{}, [&] { refresh(QStringLiteral("1900")); }},
        {{}, [&] { stampaElenco = preparaElenco(); }},
        {{}, [&] { righeScadenzeNude = queryNuda(scadenzario::queryScadenze(tutte)); }},
        {{},
         [&] {
             stampaScadenze = preparaScadenze();
             righeScadenze = int(stampaScadenze->dati.principale.righe());
         }},
        {{}, [&] { anteprime[0].push_back(anteprima(layoutElenco, preparaElenco, disegnoAnteprimaElenco)); }},
        {{}, [&] { disegnoAnteprimaElenco.disegna(); }},
        {{}, [&] { anteprime[1].push_back(misure::anteprimaVuota(layoutElenco)); }},
        {{}, [&] { anteprime[2].push_back(anteprima(layoutScadenze, preparaScadenze, disegnoAnteprimaScadenze)); }},
        {{}, [&] { disegnoAnteprimaScadenze.disegna(); }},
        {{}, [&] { anteprime[3].push_back(misure::anteprimaVuota(layoutScadenze)); }},
    };
    // One turn warms the caches; then as many as take a few seconds, at least the runs asked
    // for and TurniMinimi: at the smaller scales a preview is a few milliseconds beyond its empty
    // window.
    double giro = 0;
    for (double ms : misure::miglioriATurno(1, misure))
        giro += ms;
    for (std::vector<double> &tempi : anteprime)
        tempi.clear();
    const int turni = misure::turniPer(giro, std::max(argomenti->prove, TurniMinimi));
    const std::vector<double> m = misure::miglioriATurno(turni, misure);
    double migliori[4];
    for (int i = 0; i < 4; ++i) {
        migliori[i] = *std::min_element(anteprime[i].begin(), anteprime[i].end());
        if (migliori[i] < 0) { // -1: a run that did not paint
            std::fprintf(stderr, "a preview did not paint its pages within 10 s\n");
            return 2;
        }
    }
    const misure::Confronto anteprimaElenco{migliori[0], m[0], m[8], migliori[1],
                                          misure::limitePerScala(argomenti->percorso, LimitiAnteprimaElenco)};
    const misure::Confronto anteprimaScadenze{migliori[2], m[5], m[11], migliori[3],
                                              misure::limitePerScala(argomenti->percorso, LimitiAnteprimaScadenze)};

    const misure::Confronto elenco{m[1], m[0], m[2], m[3], LimiteElenco};
    const misure::Rapporto datiElenco{m[4], m[0], LimiteDatiElenco, misure::LimiteRegola};
    const misure::Rapporto datiScadenze{m[6], m[5], LimiteDatiScadenze, misure::LimiteRegola};
    std::printf("invoice summary and schedule prints, year %lld, best of %d turns\n", anno, turni);
    std::printf("  summary list, %d rows (%d texts in sight): %s\n", righeMostrate, disegnoLista.testi(),
                elenco.figure().constData());
    misure::riportaVerifica(QStringLiteral("summary list"), elenco);
    std::printf("  summary print data against its bare query: %s\n", datiElenco.figure().constData());
    misure::riportaVerifica(QStringLiteral("summary print data"), datiElenco);
    std::printf("  schedule print data, %d rows, against its bare query: %s\n", righeScadenze,
                datiScadenze.figure().constData());
    misure::riportaVerifica(QStringLiteral("schedule print data"), datiScadenze);
    std::printf("  the summary's print up to its first page (%d texts), against its bare query, the bare paint\n"
                "  of its first page and the preview empty:\n    %s\n",
                disegnoAnteprimaElenco.testi(), anteprimaElenco.figure().constData());
    misure::riportaVerifica(QStringLiteral("the summary's print preview"), anteprimaElenco);
    std::printf("  the schedule's print up to its first page (%d texts), against its bare query, the bare paint\n"
                "  of its first page and the preview empty:\n    %s\n",
                disegnoAnteprimaScadenze.testi(), anteprimaScadenze.figure().constData());
    misure::riportaVerifica(QStringLiteral("the schedule's print preview"), anteprimaScadenze);
    bool entro = elenco.entro() && datiElenco.entro() && datiScadenze.entro() && anteprimaElenco.entro() &&
                 anteprimaScadenze.entro();
    if (righeMostrate != righeNude || righeScadenze != righeScadenzeNude) {
        std::fprintf(stderr, "rows shown %d/%d, bare %d/%d\n", righeMostrate, righeScadenze, righeNude, righeScadenzeNude);
        entro = false;
    }
    finestra.reset();
    modMain::ChiudiConnessione();
    return misure::esito(entro, argomenti->ingresso);
}
