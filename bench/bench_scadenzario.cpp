// Measures the payment schedule on a large database:
// - start-up, from opening the file to the end of the main window's first paint (its status bar,
//   the last of its parts to paint; the splash's fixed second left out), on a copy of the file
//   under a raw key: opening the file as the user's password opens it derives the key, ten times
//   what the rest of the start-up takes, on both sides alike, which hid a start-up twice as slow.
//   Against the start-up's statements, recorded as it runs them and run again through the plain
//   SQLCipher library on a connection of its own (ConnessioneNuda, its opening included), plus the
//   same main window appearing with nothing read (limit: start-up <= 2 x bare + empty); the main
//   window appearing with nothing read against a bare Qt main window showing the same parts, made
//   by plain Qt calls (the same menu tree, the picture behind the windows painted by plain QPainter
//   calls, the status bar's six panels), held to its own rule, 1.25 (catches a main window that
//   builds or paints its parts a quarter slower than Qt does), and, for reference only, against a
//   bare Qt main window with a status bar (what those parts cost); and with the due-date alarm on
//   against it off (catches an alarm that holds back the main window's first paint). The settings
//   the start-up reads are written before it, untimed;
// - the alarm's own window, which lists what falls due and shows only when it lists something, timed
//   within one start-up from the main window painted to the end of the first paint of the alarm's
//   list (what the start-up left queued counted with it), against the alarm's bare query run where
//   the alarm runs it (the program just started, its main window painted) and the bare paint of the
//   texts its list shows (DisegnoNudo), plus the same window with nothing listed, queued behind
//   the same start-up as the alarm is, up to the end of its list's first paint (limit: shown -
//   empty <= 2 x (bare query + bare paint)). Taken as the difference of two whole start-ups, or
//   against a query on a file just opened, the figure spread over twice its range from one run to
//   the next. Both sides end at the first paint the user sees: a repaint after it would count the
//   rows' painting twice;
// - a year's schedule with every box ticked, refreshed up to the grid painted, against its bare
//   query (the same SQL stepped through reading every column) and the bare paint of the texts the
//   grid shows, plus the refresh of a year without documents (limit: shown - empty <= 2 x (bare
//   query + bare paint), tighter per scale), on the file open since the start, as a user refreshing
//   the window finds it.
// The start-ups take 100 turns at least and the schedule's refreshes 400, and the time of each
// measure that a quarter of its turns beat (its first quartile) counts: the figures are small
// differences of large ones.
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
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/AperturaFinestre.h"
#include "schedule/data/Scadenzario.h"
#include "schedule/frmScadenze.h"
#include "support/ConnessioneNuda.h"
#include "support/DisegnoNudo.h"
#include "support/IstruzioniRegistrate.h"
#include "support/LimitePerScala.h"
#include "support/Misure.h"
#include "support/NessunDialogo.h"
#include "support/UltimoAnno.h"

#include <QApplication>
#include <QLinearGradient>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The start-ups' figures are small differences of large ones (at 0.1 a millisecond between two
// start-ups of 17): more turns than the default, counted by their first quartile. The best of them
// left the figures spread over twice their range, 300 turns as much as 100.
constexpr int TurniAvvio = 100;
// At 0.1 the schedule's figure is a millisecond or two between two refreshes of six or seven.
constexpr int TurniScadenze = misure::TurniMassimi;
// From quiet runs at each scale (scripts/bench-limiti) on more than one machine of the same kind:
// each at least 1.25 times the highest seen anywhere. The start-up 0.97 to 1.28, the alarm on
// against off 0.96 to 0.99. The alarm's window moves with the machine, not with the program (the
// same code: 0.32 to 0.46 at scale 0.1 on one machine, 0.98 to 1.25 on two others): no limit
// tighter than the rule's suits them all.
constexpr double LimiteAvvio = 1.9, LimiteAllarmeAccodato = 1.4, LimiteAllarme = misure::LimiteRegola;
// The schedule formats only the rows its grid shows and sizes the columns from the rows' values:
// beyond its query it no longer makes thirteen texts a row. Quiet runs, five at each scale: 0.15 to
// 0.25, 0.63 to 0.69 and 0.95 to 0.96 at the three scales, against 0.28 to 0.46, 0.81 to 1.00 and
// 1.18 to 1.22 while it formatted every row (0.68 to 0.78, 1.40 to 1.59 and 1.68 on other machines
// then). Each limit at least 1.25 times the highest seen, loaded runs included (0.38 at 0.1); at 0.1
// a figure of a few milliseconds spreads more than twice its lowest.
constexpr misure::LimitiPerScala LimitiScadenze{0.5, 1.1, 1.25};
// The main window against a bare Qt main window showing the same parts, at its own rule: the
// parts a main window shows cost what Qt makes them cost, and its own code a quarter more at most.
// It stood at 1.06 to 1.32 in quiet runs while it made its picture into a pixmap of the area's size
// and copied it at every paint; painting it straight into the area, 0.58 to 0.64 in five quiet runs
// at each scale. Against a bare main window with a status bar alone it stood at 1.89 to 2.06 on
// most machines then (0.70 to 0.78 in the same quiet runs now): a menu bar and a picture as large as
// the window cost there as much as the bare window itself, whoever builds them; that figure is
// printed for reference, not judged.
constexpr double RegolaFinestraPrincipale = 1.25, LimiteFinestraPrincipale = RegolaFinestraPrincipale;

// The picture the main window shows behind its windows, painted by plain QPainter calls: the
// same gradient over the whole area and the program's mark in the same fonts, where the program
// puts them.
class SfondoNudo : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QLinearGradient sfumatura(0, 0, width(), height());
        sfumatura.setColorAt(0, QColor(70, 100, 150));
        sfumatura.setColorAt(1, QColor(30, 45, 80));
        p.fillRect(rect(), sfumatura);
        const int corpo = std::max(24, height() / 10);
        p.setPen(QColor(255, 255, 255));
        p.setFont(QFont(QStringLiteral("Serif"), corpo, QFont::Bold));
        p.drawText(rect().adjusted(0, 0, 0, -height() / 4), Qt::AlignCenter, QStringLiteral("Quorvel"));
        p.setFont(QFont(QStringLiteral("Sans"), std::max(8, corpo / 3)));
        p.drawText(rect().adjusted(0, height() / 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("Fatturazione e magazzino - Ver. %1").arg(modMain::TestoVersione()));
    }
};

// What a main window shows that a bare one can show by plain Qt calls: its menu tree, read from
// the program's window once (as the bare paint reads the texts in sight), and its status bar's
// panels.
struct VoceNuda {
    QString testo;
    bool separatore = false;
    bool visibile = true;
    std::optional<std::vector<VoceNuda>> sottomenu;
};
struct PrincipaleNuda {
    std::vector<VoceNuda> menu;
    QStringList pannelli;
};

std::vector<VoceNuda> vociDi(const QList<QAction *> &azioni)
{
    std::vector<VoceNuda> voci;
    for (const QAction *azione : azioni) {
        VoceNuda voce{azione->text(), azione->isSeparator(), azione->isVisible(), std::nullopt};
        if (azione->menu())
            voce.sottomenu = vociDi(azione->menu()->actions());
        voci.push_back(std::move(voce));
    }
    return voci;
}

PrincipaleNuda comeLaPrincipale(QMainWindow &principale)
{
    PrincipaleNuda nuda{vociDi(principale.menuBar()->actions()), {}};
    for (const QLabel *pannello : principale.statusBar()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        nuda.pannelli << pannello->text();
    return nuda;
}

void aggiungiVoci(QWidget &dove, const std::vector<VoceNuda> &voci)
{
    for (const VoceNuda &voce : voci) {
        QAction *azione = nullptr;
        if (voce.sottomenu) {
            auto *menu = new QMenu(voce.testo, &dove);
            aggiungiVoci(*menu, *voce.sottomenu);
            azione = menu->menuAction();
        } else {
            azione = new QAction(voce.testo, &dove);
            azione->setSeparator(voce.separatore);
        }
        azione->setVisible(voce.visibile);
        dove.addAction(azione);
    }
}

// A bare Qt main window showing what the program's shows with nothing read: the same menu tree,
// the picture behind the windows (SfondoNudo), the status bar's panels with their texts.
void mostraComeLaPrincipale(QMainWindow &finestra, const PrincipaleNuda &come)
{
    aggiungiVoci(*finestra.menuBar(), come.menu);
    finestra.setCentralWidget(new SfondoNudo);
    for (qsizetype i = 0; i < come.pannelli.size(); ++i) {
        auto *pannello = new QLabel(come.pannelli[i], finestra.statusBar());
        pannello->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pannello->setContentsMargins(4, 0, 4, 0);
        if (i == 0)
            finestra.statusBar()->addWidget(pannello, 1);
        else
            finestra.statusBar()->addPermanentWidget(pannello);
    }
}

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
    const QString letto = misure::apriSullUltimoAnno(argomenti->percorso, cartella, anno);
    if (letto.isEmpty())
        return 2;
    // The file as it is, under a raw key: opening it derives no key from the password, which takes
    // ten times what the rest of a start-up takes and owes nothing to the program. Both sides open
    // this copy.
    const QString percorso = cartella.filePath(QStringLiteral("chiave-grezza.mdb"));
    const QString chiaveGrezza = QStringLiteral("x'%1'").arg(QString::fromLatin1(QByteArray(32, '\x5a').toHex()));
    try {
        QFile vuota(percorso); // an empty file is an empty database, which the export fills
        if (!vuota.open(QIODevice::WriteOnly))
            throw Errore(0, vuota.errorString());
        vuota.close();
        auto originale = db::Connection::apri(letto, impostazioni::chiaveDatabase());
        originale->esegui(QStringLiteral("ATTACH DATABASE ? AS grezza KEY \"%1\"").arg(chiaveGrezza), {percorso});
        originale->eseguiScript(QStringLiteral("SELECT sqlcipher_export('grezza'); DETACH DATABASE grezza;"));
    } catch (const Errore &errore) {
        std::fprintf(stderr, "cannot make the copy under a raw key: %s\n", qPrintable(errore.descrizione()));
        return 2;
    }
    modMain::ChiudiConnessione();
    impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PasswordDB"), chiaveGrezza);
    if (!misure::apriInLettura(percorso))
        return 2;
    contesto().caricaDati();
    contesto().annoRiferimento = QString::number(anno);
    misure::NessunDialogo nessunDialogo;
    ui::impostaDialoghi(&nessunDialogo);
    impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("AllarmeGG"), QStringLiteral("10"));

    // Start-up from the opening of the file to the main window's first activation handled and the
    // window painted; the alarm waits in the queue behind that paint.
    QString elencateAllarme;
    const auto apriProgramma = [&] {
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
    // A main window made to appear as the program makes its own, up to the end of the first paint
    // of its status bar, the last of its parts to paint.
    const auto mostraPrincipale = [](QMainWindow *principale) {
        principale->resize(1200, 900);
        QStatusBar *barra = principale->statusBar();
        if (!misure::finoAlPrimoDisegno(
                [principale] {
                    principale->show();
                    QApplication::setActiveWindow(principale);
                },
                [barra](const QWidget *dipinto) { return dipinto == barra; })) {
            std::fprintf(stderr, "a main window did not paint within 30 s\n");
            std::exit(2);
        }
    };
    // The alarm's setting, written before a start-up (the settings file written is no part of it).
    const auto impostaAllarme = [](bool allarme) {
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("Allarme"), allarme ? QStringLiteral("1") : QStringLiteral("0"));
    };
    const auto avvio = [&] {
        apriProgramma();
        auto principale = std::make_unique<frmMain>(MenuPrincipale::Voci());
        mostraPrincipale(principale.get());
        return principale;
    };
    // After the main window painted with the alarm on: what the start-up left queued, up to the
    // end of the first paint of the alarm's list.
    const auto finoAllAllarme = [&] {
        if (!misure::finoAlPrimoDisegno([] {}, grigliaAllarme)) {
            std::fprintf(stderr, "the alarm's window did not paint within 30 s of the main window\n");
            std::exit(2);
        }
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
    // Before a start-up: nothing of the last one open, the file closed, the alarm set, untimed.
    const auto chiudiTutto = [&] {
        chiudi();
        modMain::ChiudiConnessione();
    };
    const auto primaDellAvvio = [&](bool allarme) {
        return [&, allarme] {
            chiudiTutto();
            impostaAllarme(allarme);
        };
    };
    // The start-up's anchor: its statements run bare, and a bare main window made to appear as the
    // start-up makes its own.
    impostaAllarme(false);
    const QStringList istruzioniAvvio = misure::istruzioniDi([&] { aperta = avvio(); });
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
        mostraPrincipale(nuda.get());
    };
    const PrincipaleNuda come = comeLaPrincipale(*std::make_unique<frmMain>(MenuPrincipale::Voci()));
    const auto finestraNudaCome = [&] {
        nuda = std::make_unique<QMainWindow>();
        mostraComeLaPrincipale(*nuda, come);
        mostraPrincipale(nuda.get());
    };
    // The program's main window appearing with nothing read: no file open, no data loaded.
    const auto principaleVuota = [&] {
        aperta = std::make_unique<frmMain>(MenuPrincipale::Voci());
        mostraPrincipale(aperta.get());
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

    // The alarm's window in the main window just started, its grid and what it lists.
    const auto finestraAllarme = [&]() -> QWidget & {
        for (QMdiSubWindow *figlia : aperta->areaFinestre()->subWindowList())
            if (figlia->widget()->findChild<QTableView *>(QStringLiteral("Griglia")))
                return *figlia->widget();
        std::fprintf(stderr, "the alarm's window did not show\n");
        std::exit(2);
    };
    const auto grigliaInAllarme = [&]() -> const QAbstractItemView & {
        return *finestraAllarme().findChild<QTableView *>(QStringLiteral("Griglia"));
    };
    misure::DisegnoNudo disegnoAllarme, disegnoScadenze;
    const std::vector<misure::MisuraPreparata> misure{
        {primaDellAvvio(false), [&] { aperta = avvio(); }},
        {primaDellAvvio(true), [&] { aperta = avvio(); }},
        {[&] {
             primaDellAvvio(true)();
             aperta = avvio();
         },
         finoAllAllarme},
        disegnoAllarme.turno(grigliaInAllarme),
        {[&] {
             elencateAllarme = finestraAllarme().findChild<QLabel *>(QStringLiteral("lblTotaleDocumenti"))->text();
             // Where the alarm reads: the program just started, its main window painted.
             primaDellAvvio(false)();
             aperta = avvio();
             QApplication::processEvents();
         },
         [&] { righeAllarmeNude = queryNuda(filtroAllarme); }},
        {[&] {
             primaDellAvvio(false)();
             aperta = avvio();
             contesto().annoRiferimento = QStringLiteral("1900");
         },
         [&] {
             // Queued as the alarm is, behind what the start-up left queued.
             if (!misure::finoAlPrimoDisegno(
                     [&] {
                         QMetaObject::invokeMethod(
                             aperta.get(), [&] { ui::mostra(new frmScadenze, ui::ModoApertura::Figlia, aperta.get()); },
                             Qt::QueuedConnection);
                     },
                     grigliaAllarme)) {
                 std::fprintf(stderr, "the schedule with nothing listed did not paint within 30 s\n");
                 std::exit(2);
             }
         }},
        {chiudiTutto, avvioNudo},
        {chiudiTutto, finestraNuda},
        {primaDellAvvio(false), principaleVuota},
        {chiudiTutto, finestraNudaCome},
    };
    // The schedule, before the start-ups close and open the file again.
    const std::vector<misure::MisuraPreparata> misureScadenze{
        {chiudi, [&] {
             contesto().annoRiferimento = annoPieno;
             righeNude = queryNuda(finestra->Filtro());
         }},
        {chiudi, [&] { righeMostrate = refresh(annoPieno); }},
        disegnoScadenze.turno([&]() -> const QAbstractItemView & { return *griglia; }),
        {chiudi, [&] { refresh(QStringLiteral("1900")); }},
    };
    const int turni = std::max(argomenti->prove, TurniAvvio);
    const int turniScadenze = std::max(turni, TurniScadenze);
    misure::miglioriATurno(1, misureScadenze); // warms the caches
    const std::vector<double> s = misure::quartiliATurno(turniScadenze, misureScadenze);
    misure::miglioriATurno(1, misure); // warms the caches
    const std::vector<double> m = misure::quartiliATurno(turni, misure);
    chiudi();

    std::printf("payment schedule, year %lld, warning days 10, first quartile of %d turns\n", anno, turni);
    const misure::Confronto avvioAncorato{m[0], m[6], std::nullopt, m[8], LimiteAvvio};
    std::printf("  start-up to the main window painted, against its %d statements bare (the plain library's opening\n"
                "  included) and the same main window painted with nothing read, the file under a raw key:\n    %s\n",
                istruzioniNude, avvioAncorato.figure().constData());
    misure::riportaVerifica(QStringLiteral("start-up"), avvioAncorato);
    const misure::Rapporto principaleCome{m[8], m[9], LimiteFinestraPrincipale};
    std::printf("  the main window painted with nothing read, against a bare Qt main window showing the same (its menu\n"
                "  tree, its picture, its panels):\n    %s\n",
                principaleCome.figure().constData());
    misure::riportaVerifica(QStringLiteral("the main window against a bare one showing the same"), principaleCome);
    std::printf("  for reference, not judged: the main window painted with nothing read against a bare Qt main window\n"
                "  with a status bar alone, %.2f ms against %.2f ms: ratio %.2f\n",
                m[8], m[7], m[8] / m[7]);
    const misure::Rapporto allarmeAccodato{m[1], m[0], LimiteAllarmeAccodato};
    std::printf("  start-up to the main window painted with the alarm on, against it off:\n    %s\n",
                allarmeAccodato.figure().constData());
    misure::riportaVerifica(QStringLiteral("start-up with the alarm on"), allarmeAccodato);
    const misure::Confronto allarme{m[2], m[4], m[3], m[5],
                                    LimiteAllarme};
    std::printf("  the alarm's window after it, %s instalments (bare query %d, %d texts in sight):\n    %s\n",
                elencateAllarme.isEmpty() ? "no" : qPrintable(elencateAllarme), righeAllarmeNude, disegnoAllarme.testi(),
                allarme.figure().constData());
    misure::riportaVerifica(QStringLiteral("the alarm's window"), allarme);
    const misure::Confronto scadenze{s[1], s[0], s[2], s[3],
                                     misure::limitePerScala(argomenti->percorso, LimitiScadenze)};
    std::printf("  schedule, every box ticked, %d rows (%d texts in sight), first quartile of %d turns:\n    %s\n",
                righeMostrate, disegnoScadenze.testi(), turniScadenze, scadenze.figure().constData());
    misure::riportaVerifica(QStringLiteral("schedule"), scadenze);
    bool entro =
        avvioAncorato.entro() && principaleCome.entro() && allarmeAccodato.entro() && allarme.entro() && scadenze.entro();
    if (righeMostrate != righeNude || elencateAllarme != QString::number(righeAllarmeNude)) {
        std::fprintf(stderr, "the grids show %d and %s rows, the queries give %d and %d\n", righeMostrate,
                     qPrintable(elencateAllarme), righeNude, righeAllarmeNude);
        entro = false;
    }
    finestra.reset();
    modMain::ChiudiConnessione();
    return misure::esito(entro, argomenti->ingresso);
}
