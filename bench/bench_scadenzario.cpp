// Measures the payment schedule on a large database:
// - start-up, from opening the file to the main window shown, first activated and painted (the
//   splash's fixed second left out), with the alarm off against its own anchor: the statements the
//   start-up runs, recorded as it runs them and run again bare through the plain SQLCipher library
//   on a connection of its own, opened with the key and the page size (ConnessioneNuda), plus a
//   bare Qt main window of the same size shown, activated and painted (limit: start-up <= 2 x bare
//   statements + bare window, so that a start-up twice as slow fails); and with the due-date alarm
//   on against the same with it off (limit 1.5); then the alarm's own window, which
//   lists what falls due and shows only when it lists something, from the main window painted to
//   the end of the first paint of the alarm's list (the same start-up with the alarm off, run to
//   its end, taken off), against twice the alarm's bare query on the file just opened plus the
//   same window appearing with nothing listed over the main window left settled, also up to the
//   end of its list's first paint (limit: shown <= 2 x bare query + empty). Both sides end at
//   the first paint the user sees: a repaint after it would count the rows' painting twice, and
//   the empty window, repainted at once, was never painted (the area had not yet laid it out);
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
#include "platform/ui/AperturaFinestre.h"
#include "schedule/data/Scadenzario.h"
#include "schedule/frmScadenze.h"
#include "support/ConnessioneNuda.h"
#include "support/IstruzioniRegistrate.h"
#include "support/Misure.h"
#include "support/NessunDialogo.h"
#include "support/UltimoAnno.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QMainWindow>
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

    // Start-up from the opening of the file to the main window's first activation handled and the
    // window painted; with `finoAllAllarme`, on to the alarm's window painted (the alarm waits in
    // the queue behind the main window's paint). The main window painted, in `principalePronta`.
    QString elencateAllarme;
    const auto apriProgramma = [&](bool allarme) {
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("Allarme"), allarme ? QStringLiteral("1") : QStringLiteral("0"));
        modMain::ChiudiConnessione();
        if (!misure::apriInLettura(percorso))
            std::exit(2);
        contesto().caricaDati();
        contesto().annoRiferimento = QString::number(anno);
    };
    // The alarm's list: its grid's viewport, whose first paint ends the alarm's measures.
    const auto grigliaAllarme = [](const QWidget *dipinto) {
        const auto *griglia = qobject_cast<const QTableView *>(dipinto->parentWidget());
        return griglia && griglia->viewport() == dipinto && griglia->objectName() == QLatin1String("Griglia");
    };
    const auto avvio = [&](bool allarme, bool finoAllAllarme) {
        apriProgramma(allarme);
        auto principale = std::make_unique<frmMain>(MenuPrincipale::Voci());
        principale->resize(1200, 900);
        principale->show();
        QApplication::setActiveWindow(principale.get());
        principale->repaint();
        if (finoAllAllarme) {
            // What the start-up leaves queued; with the alarm on, up to the first paint of its list.
            if (!allarme || !misure::finoAlPrimoDisegno([] {}, grigliaAllarme))
                QApplication::processEvents();
            for (QMdiSubWindow *figlia : principale->areaFinestre()->subWindowList())
                elencateAllarme = figlia->widget()->findChild<QLabel *>(QStringLiteral("lblTotaleDocumenti"))->text();
        }
        return principale;
    };
    std::unique_ptr<frmMain> aperta;
    std::unique_ptr<QMainWindow> nuda;
    const auto chiudi = [&] {
        if (aperta) {
            aperta->areaFinestre()->closeAllSubWindows();
            aperta.reset();
        }
        nuda.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    };
    // The start-up's anchor: its statements run bare, and a bare main window made to appear as the
    // start-up makes its own.
    const QStringList istruzioniAvvio = misure::istruzioniDi([&] { aperta = avvio(false, false); });
    chiudi();
    int istruzioniNude = 0;
    const auto avvioNudo = [&] {
        misure::ConnessioneNuda connessione(percorso);
        istruzioniNude = 0;
        for (const QString &istruzione : istruzioniAvvio) {
            if (istruzione.startsWith(QLatin1String("PRAGMA cipher"))) // the page size: given as the connection opened
                continue;
            connessione.leggi(istruzione);
            ++istruzioniNude;
        }
    };
    const auto finestraNuda = [&] {
        nuda = std::make_unique<QMainWindow>();
        nuda->resize(1200, 900);
        nuda->show();
        QApplication::setActiveWindow(nuda.get());
        nuda->repaint();
    };
    // What the alarm lists, as the window fills its filter for the working year.
    const scadenzario::FiltroScadenze filtroAllarme = frmScadenze().Filtro();

    // The schedule with every box ticked.
    auto finestra = std::make_unique<frmScadenze>();
    finestra->resize(1200, 800);
    finestra->show();
    QApplication::processEvents();
    for (QCheckBox *casella : finestra->findChildren<QCheckBox *>())
        casella->setChecked(true);
    auto *griglia = finestra->findChild<QTableView *>(QStringLiteral("Griglia"));
    const QString annoPieno = QString::number(anno);
    int righeMostrate = 0, righeNude = 0, righeAllarmeNude = 0;
    const auto refresh = [&](const QString &annoDiLavoro) {
        contesto().annoRiferimento = annoDiLavoro;
        finestra->AggiornaElenco();
        griglia->viewport()->repaint();
        return griglia->model()->rowCount();
    };

    const std::vector<misure::MisuraPreparata> misure{
        {chiudi, [&] { aperta = avvio(false, false); }},
        {chiudi, [&] { aperta = avvio(true, false); }},
        {chiudi, [&] { aperta = avvio(true, true); }},
        {chiudi, [&] { aperta = avvio(false, true); }},
        {[&] {
             chiudi();
             apriProgramma(false);
         },
         [&] { righeAllarmeNude = queryNuda(filtroAllarme); }},
        {[&] {
             chiudi();
             aperta = avvio(false, true); // what the start-up left queued done, as before the alarm
             contesto().annoRiferimento = QStringLiteral("1900");
         },
         [&] {
             misure::finoAlPrimoDisegno([&] { ui::mostra(new frmScadenze, ui::ModoApertura::Figlia, aperta.get()); },
                                        grigliaAllarme);
         }},
        {chiudi, [&] {
             contesto().annoRiferimento = annoPieno;
             righeNude = queryNuda(finestra->Filtro());
         }},
        {chiudi, [&] { righeMostrate = refresh(annoPieno); }},
        {chiudi, [&] { refresh(QStringLiteral("1900")); }},
        {chiudi, avvioNudo},
        {chiudi, finestraNuda},
    };
    misure::miglioriATurno(1, misure); // warms the caches
    const std::vector<double> m = misure::miglioriATurno(argomenti->prove, misure);
    chiudi();

    std::printf("payment schedule, year %lld, warning days 10, best of %d runs\n", anno, argomenti->prove);
    const misure::Confronto avvioAncorato{m[0], m[9], m[10]};
    std::printf("  start-up to the main window painted, against its %d statements bare and a bare main window:\n"
                "    %s\n",
                istruzioniNude, avvioAncorato.figure().constData());
    const double rapportoAvvio = m[1] / m[0];
    std::printf("  start-up to the main window painted: alarm off %8.2f ms  alarm on %8.2f ms  ratio %5.2f (limit 1.50)\n",
                m[0], m[1], rapportoAvvio);
    const double limiteAllarme = 2 * m[4] + m[5];
    const double allarme = m[2] - m[3]; // over the same start-up with nothing queued
    std::printf("  the alarm's window after it: %s instalments (bare query %d)  shown %8.2f ms  bare query %8.2f ms"
                "  empty %8.2f ms  limit %8.2f ms  ratio %5.2f (limit 1.00)\n",
                elencateAllarme.isEmpty() ? "no" : qPrintable(elencateAllarme), righeAllarmeNude, allarme, m[4], m[5],
                limiteAllarme, allarme / limiteAllarme);
    const double limite = 2 * m[6] + m[8];
    std::printf("  schedule, every box ticked: %d rows  bare query %8.2f ms  shown %8.2f ms  empty %8.2f ms"
                "  limit %8.2f ms  ratio %5.2f (limit 1.00)\n",
                righeMostrate, m[6], m[7], m[8], limite, m[7] / limite);
    bool entro = avvioAncorato.entro() && rapportoAvvio <= 1.5 && allarme <= limiteAllarme && m[7] <= limite;
    if (righeMostrate != righeNude || elencateAllarme != QString::number(righeAllarmeNude)) {
        std::fprintf(stderr, "the grids show %d and %s rows, the queries give %d and %d\n", righeMostrate,
                     qPrintable(elencateAllarme), righeNude, righeAllarmeNude);
        entro = false;
    }
    finestra.reset();
    modMain::ChiudiConnessione();
    return misure::esito(entro, argomenti->ingresso);
}
