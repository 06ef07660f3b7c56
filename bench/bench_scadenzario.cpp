// Measures the payment schedule on a large database:
// - start-up, from opening the file to the main window shown and first activated, with the due-date
//   alarm on against the same with it off (limit 1.5): the alarm loads the schedule window, which
//   lists what falls due and is shown only when it lists something;
// - a year's schedule with every box ticked, refreshed up to the grid painted, against its bare
//   query (the same SQL stepped through reading every column) plus the refresh of a year without
//   documents (limit: shown <= 2 x bare query + empty).
//
//   bench_scadenzario <database.mdb> [runs]
//
// The database comes from bench_crea_database_grande; it is only read (the schedule window writes
// only when the user edits). Run it on an X server (xvfb-run -a without a desktop).
#include "app/MenuPrincipale.h"
#include "archive/data/ElenchiArchivio.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "core/frmMain.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/interaction/DialogService.h"
#include "schedule/data/Scadenzario.h"
#include "schedule/frmScadenze.h"
#include "support/Misure.h"
#include "support/NessunDialogo.h"
#include "support/UltimoAnno.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>

#include <cstdio>
#include <memory>

namespace {

int queryNuda(const scadenzario::FiltroScadenze &filtro)
{
    auto query = archivio::prepara(modMain::ConnessioneDB(), scadenzario::queryScadenze(filtro));
    int righe = 0;
    qint64 somma = 0; // used, so the reads are not optimised away
    while (query.next()) {
        if (query.isNull(7))
            continue;
        somma += query.intero(0) + query.intero(1) + query.data(2).day() + query.testo(3).size() + query.testo(4).size() +
                 query.intero(5) + query.intero(6) + query.intero(7) + query.intero(8) + query.data(9).day() +
                 query.valuta(10).decimillesimi() + query.valuta(11).decimillesimi() + query.data(12).day() +
                 query.testo(13).size();
        ++righe;
    }
    if (somma == -1)
        std::puts("");
    return righe;
}

} // namespace

int main(int argc, char **argv)
{
    const auto argomenti = misure::argomentiConDisplay(argc, argv, "bench_scadenzario");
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
    impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("AllarmeGG"), QStringLiteral("10"));

    // Start-up from the opening of the file to the main window's first activation handled and
    // painted (the alarm's window too, when it shows).
    QString elencateAllarme;
    const auto avvio = [&](bool allarme) {
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("Allarme"), allarme ? QStringLiteral("1") : QStringLiteral("0"));
        modMain::ChiudiConnessione();
        if (!misure::apriInLettura(percorso))
            std::exit(2);
        contesto().caricaDati();
        contesto().annoRiferimento = QString::number(anno);
        auto principale = std::make_unique<frmMain>(MenuPrincipale::Voci());
        principale->resize(1200, 900);
        principale->show();
        QApplication::setActiveWindow(principale.get());
        QApplication::processEvents();
        principale->repaint();
        for (QMdiSubWindow *figlia : principale->areaFinestre()->subWindowList()) {
            figlia->repaint();
            if (allarme)
                elencateAllarme = figlia->widget()->findChild<QLabel *>(QStringLiteral("lblTotaleDocumenti"))->text();
        }
        return principale;
    };
    std::unique_ptr<frmMain> aperta;
    const auto chiudi = [&] {
        if (aperta) {
            aperta->areaFinestre()->closeAllSubWindows();
            aperta.reset();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        }
    };

    // The schedule with every box ticked.
    auto finestra = std::make_unique<frmScadenze>();
    finestra->resize(1200, 800);
    finestra->show();
    QApplication::processEvents();
    for (QCheckBox *casella : finestra->findChildren<QCheckBox *>())
        casella->setChecked(true);
    auto *griglia = finestra->findChild<QTableView *>(QStringLiteral("Griglia"));
    const QString annoPieno = QString::number(anno);
    int righeMostrate = 0, righeNude = 0;
    const auto refresh = [&](const QString &annoDiLavoro) {
        contesto().annoRiferimento = annoDiLavoro;
        finestra->AggiornaElenco();
        griglia->viewport()->repaint();
        return griglia->model()->rowCount();
    };

    const std::vector<misure::MisuraPreparata> misure{
        {chiudi, [&] { aperta = avvio(false); }},
        {chiudi, [&] { aperta = avvio(true); }},
        {chiudi, [&] {
             contesto().annoRiferimento = annoPieno;
             righeNude = queryNuda(finestra->Filtro());
         }},
        {chiudi, [&] { righeMostrate = refresh(annoPieno); }},
        {chiudi, [&] { refresh(QStringLiteral("1900")); }},
    };
    misure::miglioriATurno(1, misure); // warms the caches
    const std::vector<double> m = misure::miglioriATurno(argomenti->prove, misure);
    chiudi();

    std::printf("payment schedule, year %lld, warning days 10, best of %d runs\n", anno, argomenti->prove);
    const double rapportoAvvio = m[1] / m[0];
    std::printf("  start-up, alarm off %8.2f ms  alarm on %8.2f ms (%s instalments listed)  ratio %5.2f (limit 1.50)\n", m[0],
                m[1], elencateAllarme.isEmpty() ? "no" : qPrintable(elencateAllarme), rapportoAvvio);
    const double limite = 2 * m[2] + m[4];
    std::printf("  schedule, every box ticked: %d rows  bare query %8.2f ms  shown %8.2f ms  empty %8.2f ms"
                "  limit %8.2f ms  ratio %5.2f (limit 1.00)\n",
                righeMostrate, m[2], m[3], m[4], limite, m[3] / limite);
    bool entro = rapportoAvvio <= 1.5 && m[3] <= limite;
    if (righeMostrate != righeNude) {
        std::fprintf(stderr, "the grid shows %d rows, the query gives %d\n", righeMostrate, righeNude);
        entro = false;
    }
    finestra.reset();
    modMain::ChiudiConnessione();
    return misure::esito(entro, argomenti->ingresso);
}
