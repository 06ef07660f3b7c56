/*
 * Measures the program's windows for the benchmarks: times work on one shared monotonic clock up
 * to the end of the first paint of a pick list, which an application-wide event filter notes
 * before pressing the list's Ok, repeats measures in interleaved turns keeping their best or first
 * quartile, and prints ratios against their limits as "check" lines. It also points the settings
 * at a temporary folder, runs write benchmarks on a copy of their input and reports whether the
 * input file's size and modification time changed.
 */
#include "support/Misure.h"

#include "core/FinestraSelezione.h"
#include "core/frmSelezioneRecord.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/MemoriaProcesso.h"
#include "platform/interaction/DialogService.h"
#include "support/DisegnoNudo.h"
#include "support/NessunDialogo.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace misure {

namespace {

// The one clock of the measures and of the paints they wait for.
QElapsedTimer &orologio()
{
    // Started on the first call and never restarted, so every time taken from it, in millisecondi,
    // AttesaDisegno and the paint ends, is on the same scale.
    static QElapsedTimer comune = [] {
        QElapsedTimer nuovo;
        nuovo.start();
        return nuovo;
    }();
    return comune;
}

// On orologio(), in nanoseconds: when the last pick list's first paint of its rows ended; -1
// while none has since the measure began.
qint64 fineDisegno = -1;

// The pick lists painted so far, and the last of them.
int dipinti = 0;
// A QPointer, so it reads null once the list is destroyed; vistaUltimoElenco and ultimoElencoVuoto
// test it.
QPointer<FinestraSelezione> ultimoDipinto;

// A function-local static, filled by primaDellaConferma; when empty, the press of Ok runs nothing
// first.
std::function<void()> &azionePrimaDellaConferma()
{
    static std::function<void()> azione;
    return azione;
}

// Notes when a pick list has painted its rows and then presses "&Ok", as a user in a hurry would:
// the wait for the window to come up and paint the list is what the user waits for; the confirm
// and the hiding that follow it are not. The list's paint is over at the first event delivered
// once it no longer paints (the next widget's paint, as a rule); the press comes on the next
// turn of the event loop, once the paint under way has reached the screen.
class ConfermaDopoIlDisegno : public QObject
{
public:
    using QObject::QObject;

protected:
    // Installed on the application by preparaRicerche, so it sees every object's events; the check
    // above the event's own handling stamps the end of the paint on the first event of any kind
    // once the viewport stops painting. Returns false so that no event is held back.
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (m_dipinge && !m_dipinge->paintingActive()) {
            fineDisegno = orologio().nsecsElapsed();
            m_dipinge = nullptr;
        }
        // A pick list's Show arms the filter with its lwSelect viewport; a list without one is not
        // measured.
        if (evento->type() == QEvent::Show) {
            if (auto *elenco = qobject_cast<FinestraSelezione *>(oggetto)) {
                if (auto *lista = elenco->findChild<QAbstractItemView *>(QStringLiteral("lwSelect"))) {
                    m_vista = lista->viewport();
                    m_elenco = elenco;
                }
            }
        } else if (evento->type() == QEvent::Paint && m_vista && oggetto == m_vista) {
            // The viewport moves from m_vista to m_dipinge, so only its first paint counts and the
            // end check above starts looking for it.
            m_dipinge = m_vista;
            m_vista = nullptr;
            ++dipinti;
            ultimoDipinto = m_elenco;
            // Queued with a zero delay, so Ok is pressed on a later turn of the event loop; with
            // the list as context the call is dropped if the list is destroyed meanwhile. The
            // action set by primaDellaConferma runs first, while the rows are still shown.
            QTimer::singleShot(0, m_elenco, [elenco = m_elenco] {
                if (azionePrimaDellaConferma())
                    azionePrimaDellaConferma()();
                elenco->Command1_Click(0);
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_vista; // the list's viewport, until its first paint
    QPointer<QWidget> m_dipinge; // the list's viewport, while it paints
    QPointer<FinestraSelezione> m_elenco;
};

// Up to the end of the first paint of a pick list the work showed, else up to its end.
double millisecondi(const std::function<void()> &lavoro)
{
    // Cleared so a paint from an earlier measure cannot end this one.
    fineDisegno = -1;
    const qint64 inizio = orologio().nsecsElapsed();
    lavoro();
    // Example: started at 10 ms, the list's paint ended at 25 ms, lavoro returned at 40 ms: 15 ms;
    // with no list painted, 30 ms.
    const qint64 fine = fineDisegno >= 0 ? fineDisegno : orologio().nsecsElapsed();
    return double(fine - inizio) / 1e6;
}

} // namespace

void impostazioniProprie()
{
    // What the program's start-up does before any window: a window opened again finds the memory
    // the last one freed, rather than faulting every page in anew.
    memoria::TrattieniMemoriaLiberata();
    // Static, so it is made once however many times this runs; without a folder the process ends
    // with status 2.
    static QTemporaryDir cartella(QDir::tempPath() + QStringLiteral("/qv-bench-XXXXXX")); // removed at exit
    if (!cartella.isValid()) { // the user's own settings would be used instead
        std::fprintf(stderr, "cannot make a temporary folder for the settings: %s\n", qPrintable(cartella.errorString()));
        std::exit(2);
    }
    // The user's key is read straight from the user's file: the settings store itself would
    // fix its folder on first use.
    const QString configUtente = qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")
                                     ? QDir::homePath() + QStringLiteral("/.config")
                                     : qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString chiave = QSettings(configUtente + QStringLiteral("/QV2004/QV2004.conf"), QSettings::IniFormat)
                               .value(QStringLiteral("Impostazioni/PasswordDB"))
                               .toString();
    // From here the settings are written under the temporary folder: the key was read before the
    // switch, and both values are saved after it.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(cartella.path()));
    if (!chiave.isEmpty())
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PasswordDB"), chiave);
    impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("EuroFix"), QStringLiteral("OK"));
}

bool displayDisponibile(const char *nome)
{
    // Any of the three variables counts, so QT_QPA_PLATFORM alone (an offscreen platform, say)
    // passes.
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    std::fprintf(stderr,
                 "%s: no display (DISPLAY is not set); the pick lists are measured painting on an X server: "
                 "run it under xvfb-run -a, or run scripts/bench\n",
                 nome);
    return false;
}

// The firma is the size and last write time; if either cannot be read it stays as
// default-constructed.
StatoFile::StatoFile(const QString &percorso) : m_percorso(percorso)
{
    const std::filesystem::path file(QFile::encodeName(percorso).toStdString());
    std::error_code errore;
    const auto dimensione = std::filesystem::file_size(file, errore);
    if (errore)
        return;
    const auto modifica = std::filesystem::last_write_time(file, errore);
    if (errore)
        return;
    m_firma = {std::int64_t(dimensione), std::int64_t(modifica.time_since_epoch().count())};
}

// Null when there is no display or the file named first does not exist; the runs come from the
// second argument, at least 1, so "0" or a non-number gives 1, and `prove` when it is absent.
std::optional<Argomenti> argomentiConDisplay(int argc, char **argv, const char *nome, const char *file, int prove)
{
    if (!displayDisponibile(nome))
        return std::nullopt;
    impostazioniProprie();
    const QString percorso = QString::fromLocal8Bit(argc > 1 ? argv[1] : "");
    if (argc < 2 || !QFile::exists(percorso)) {
        std::fprintf(stderr, "usage: %s %s [runs]\n", nome, file);
        return std::nullopt;
    }
    return Argomenti{percorso, StatoFile(percorso), argc > 2 ? std::max(1, std::atoi(argv[2])) : prove};
}

// Measures on a copy in a temporary folder, so the input is only read, then checks it was left as
// it was: 2 for usage, a failed copy, a measure that gave no answer or an Errore; otherwise
// esito's 0 or 1.
int eseguiScritture(int argc, char **argv, const std::function<std::optional<bool>(const QString &, int)> &misura)
{
    impostazioniProprie();
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <large.mdb> [runs]\n", argv[0]);
        return 2;
    }
    const QString origine = QString::fromLocal8Bit(argv[1]);
    const StatoFile ingresso(origine);
    const int prove = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    QTemporaryDir cartella;
    const QString copia = cartella.filePath(QStringLiteral("copia.mdb"));
    if (!QFile::copy(origine, copia)) {
        std::fprintf(stderr, "cannot copy %s\n", argv[1]);
        return 2;
    }
    NessunDialogo dialoghi;
    ui::impostaDialoghi(&dialoghi);
    try {
        const std::optional<bool> entro = misura(copia, prove);
        if (!entro)
            return 2;
        // The program's context is closed before the dialog service is removed and the input file
        // is checked.
        contesto().chiudi();
        ui::impostaDialoghi(nullptr);
        return esito(*entro, ingresso);
    } catch (const Errore &errore) {
        std::fprintf(stderr, "error %d: %s\n", errore.numero(), qPrintable(errore.descrizione()));
        return 2;
    }
}

// 0 only when within the limit and the input is unchanged, 1 otherwise; the line printed says
// which held for the file.
int esito(bool entroIlLimite, const StatoFile &ingresso)
{
    const bool invariato = ingresso.invariato();
    std::printf("input file %s %s\n", qPrintable(ingresso.percorso()),
                invariato ? "left unchanged (size and modification time)" : "CHANGED");
    return entroIlLimite && invariato ? 0 : 1;
}

// False, after printing the reason, when the connection cannot be opened; query_only makes SQLite
// refuse any statement that writes.
bool apriInLettura(const QString &percorso)
{
    try {
        modMain::ApriConnessione(percorso);
        // The benchmark only reads: a write would be a fault, and must not reach the file.
        modMain::ConnessioneDB().eseguiScript(QStringLiteral("PRAGMA query_only = ON;"));
    } catch (const Errore &errore) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(percorso), qPrintable(errore.descrizione()));
        return false;
    }
    return true;
}

// Returns the number of runs, at least 1, or 0 when the file is missing or cannot be opened, so 0
// tells the caller to stop.
int preparaRicerche(int argc, char **argv, const char *uso, int prove)
{
    if (argc < 2 || !QFileInfo(QString::fromLocal8Bit(argv[1])).isFile()) {
        std::fprintf(stderr, "%s\n", uso);
        return 0;
    }
    if (!apriInLettura(QString::fromLocal8Bit(argv[1])))
        return 0;
    auto *applicazione = QCoreApplication::instance();
    // The filter is parented to the application, which owns it, and from here on presses Ok on
    // every pick list after its first paint.
    applicazione->installEventFilter(new ConfermaDopoIlDisegno(applicazione));
    std::printf("platform %s, wall-clock times up to the end of the pick lists' first paint\n",
                qPrintable(QGuiApplication::platformName()));
    return argc > 2 ? std::max(1, std::atoi(argv[2])) : prove;
}

QWidget *finestraChiamante()
{
    // Made and shown, 800 by 600, on the first call only; later calls return the same window.
    static QWidget *finestra = [] {
        auto *nuova = new QWidget; // lives as long as the benchmark
        nuova->resize(800, 600);
        nuova->show();
        return nuova;
    }();
    return finestra;
}

// Any existing target is removed first; the copy goes in 8 MiB blocks, and a failed open, write,
// flush or fsync ends the process with status 2. The fsync puts the copy on disk before the caller
// goes on.
void copiaDurevole(const QString &da, const QString &a)
{
    QFile::remove(a);
    QFile ingresso(da), uscita(a);
    if (!ingresso.open(QIODevice::ReadOnly) || !uscita.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(da));
        std::exit(2);
    }
    QByteArray blocco(8 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 letti = ingresso.read(blocco.data(), blocco.size());
        if (letti <= 0)
            break;
        if (uscita.write(blocco.constData(), letti) != letti) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(a));
            std::exit(2);
        }
    }
    if (!uscita.flush() || ::fsync(uscita.handle()) != 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(a));
        std::exit(2);
    }
}

// Interleaved: each turn runs every measure once in order, so a slow spell of the machine falls on
// all of them alike; each keeps its lowest time. With `prove` of 0 each entry stays 1e300.
std::vector<double> miglioriATurno(int prove, const std::vector<std::function<void()>> &misure)
{
    std::vector<double> migliori(misure.size(), 1e300);
    for (int prova = 0; prova < prove; ++prova)
        for (std::size_t i = 0; i < misure.size(); ++i)
            migliori[i] = std::min(migliori[i], millisecondi(misure[i]));
    return migliori;
}

namespace {

// Every turn's time of each measure, by measure.
std::vector<std::vector<double>> tempiATurno(int prove, const std::vector<MisuraPreparata> &misure)
{
    std::vector<std::vector<double>> tempi(misure.size());
    for (int prova = 0; prova < prove; ++prova)
        for (std::size_t i = 0; i < misure.size(); ++i) {
            // prepara runs outside millisecondi, so putting back the state is not timed.
            if (misure[i].prepara)
                misure[i].prepara();
            tempi[i].push_back(millisecondi(misure[i].misura));
        }
    return tempi;
}

} // namespace

std::vector<double> miglioriATurno(int prove, const std::vector<MisuraPreparata> &misure)
{
    std::vector<double> migliori;
    for (const std::vector<double> &tempi : tempiATurno(prove, misure))
        migliori.push_back(*std::min_element(tempi.begin(), tempi.end()));
    return migliori;
}

std::vector<double> quartiliATurno(int prove, const std::vector<MisuraPreparata> &misure)
{
    std::vector<double> quartili;
    for (std::vector<double> &tempi : tempiATurno(prove, misure))
        quartili.push_back(primoQuartile(std::move(tempi)));
    return quartili;
}

// Turns to fill about 4 s, capped at TurniMassimi and at least `minimo`: a 50 ms turn gives 80
// when the cap allows. The floor of 0.001 ms keeps a zero turn from dividing by zero.
int turniPer(double giroMs, int minimo)
{
    constexpr double DurataMs = 4000;
    const double perDurata = DurataMs / std::max(giroMs, 0.001);
    return std::max(minimo, int(std::min<double>(TurniMassimi, perDurata)));
}

// One turn of every measure is timed first to size the turns; its times are not among the
// quartiles, and the count goes out through `turni`.
std::vector<double> quartiliATurnoPerTempo(int minimo, const std::vector<MisuraPreparata> &misure, int &turni)
{
    double giro = 0;
    for (double ms : miglioriATurno(1, misure))
        giro += ms;
    turni = turniPer(giro, minimo);
    return quartiliATurno(turni, misure);
}

// Takes the value at index (size - 1) / 4 after a partial sort: of 9 values the third smallest, of
// 4 the smallest. Empty gives 0.
double primoQuartile(std::vector<double> valori)
{
    if (valori.empty())
        return 0;
    const auto quarto = valori.begin() + std::ptrdiff_t((valori.size() - 1) / 4);
    std::nth_element(valori.begin(), quarto, valori.end());
    return *quarto;
}

// Sorts a copy; an even count averages the two middle values: {3, 1, 4, 2} gives (2 + 3) / 2 =
// 2.5. Empty gives 0.
double mediana(std::vector<double> valori)
{
    if (valori.empty())
        return 0;
    std::sort(valori.begin(), valori.end());
    const std::size_t meta = valori.size() / 2;
    return valori.size() % 2 ? valori[meta] : (valori[meta - 1] + valori[meta]) / 2;
}

namespace {

// "(limit 1.50, the rule's 2.00, headroom 1.21)", the rule's limit only when tighter.
QString limiteEMargine(double limite, double regola, double margine)
{
    // A limit above its rule is one no machine but one met the rule for: said beside it.
    const QString regolaScritta = regola > limite   ? QStringLiteral(", the rule's %1").arg(regola, 0, 'f', 2)
                                  : regola < limite ? QStringLiteral(", above the rule's %1").arg(regola, 0, 'f', 2)
                                                    : QString();
    return QStringLiteral("(limit %1%2, headroom %3)").arg(limite, 0, 'f', 2).arg(regolaScritta).arg(margine, 0, 'f', 2);
}

} // namespace

// The bare paint and the "(bare + paint)" label appear only when the comparison has a paint time;
// OVER is appended when it is not within its limit.
QByteArray Confronto::figure() const
{
    const QString paint = disegno ? QStringLiteral("  bare paint %1 ms").arg(*disegno, 0, 'f', 2) : QString();
    const QString ancoraScritta = disegno ? QStringLiteral("(bare + paint)") : QStringLiteral("bare");
    return QStringLiteral("shown %1 ms  bare %2 ms%3  empty %4 ms  (shown - empty) / %5 %6 %7%8")
        .arg(mostrato, 0, 'f', 2)
        .arg(nudo, 0, 'f', 2)
        .arg(paint)
        .arg(vuoto, 0, 'f', 2)
        .arg(ancoraScritta)
        .arg(rapporto(), 0, 'f', 2)
        .arg(limiteEMargine(limite, LimiteRegola, margine()))
        .arg(entro() ? QString() : QStringLiteral("  OVER"))
        .toUtf8();
}

// A regola of 0 or less passes the limit as its own rule, so no rule is written beside it.
QByteArray Rapporto::figure() const
{
    return QStringLiteral("%1 ms against %2 ms: ratio %3 %4%5")
        .arg(misurato, 0, 'f', 2)
        .arg(nudo, 0, 'f', 2)
        .arg(rapporto(), 0, 'f', 2)
        .arg(limiteEMargine(limite, regola > 0 ? regola : limite, margine()))
        .arg(entro() ? QString() : QStringLiteral("  OVER"))
        .toUtf8();
}

void riportaVerifica(const QString &nome, double figura, double limite, double regola)
{
    // One line per check: name, figure, limit and rule, split by " | ", figures to three decimals.
    std::printf("check | %s | %.3f | %.3f | %.3f\n", qPrintable(nome), figura, limite, regola);
}

void riportaVerifica(const QString &nome, const Confronto &confronto)
{
    riportaVerifica(nome, confronto.rapporto(), confronto.limite, LimiteRegola);
}

void riportaVerifica(const QString &nome, const Rapporto &rapporto)
{
    riportaVerifica(nome, rapporto.rapporto(), rapporto.limite, rapporto.regola > 0 ? rapporto.regola : rapporto.limite);
}

void clicSulNodo(QTreeView *albero, const QModelIndex &nodo)
{
    // Scrolled first, so the node's rectangle lies in the viewport; the click goes to its centre,
    // in viewport coordinates.
    albero->scrollTo(nodo);
    QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, albero->visualRect(nodo).center());
}

void primaDellaConferma(std::function<void()> azione)
{
    azionePrimaDellaConferma() = std::move(azione);
}

QAbstractItemView *vistaUltimoElenco()
{
    // Null when no pick list has painted yet or the last one is gone.
    return ultimoDipinto ? ultimoDipinto->findChild<QAbstractItemView *>(QStringLiteral("lwSelect")) : nullptr;
}

namespace {

// Notes the end of the first paint of a widget `attesa` picks and ends the wait for it, as
// ConfermaDopoIlDisegno does for the pick lists.
class AttesaDisegno : public QObject
{
public:
    AttesaDisegno(std::function<bool(const QWidget *)> attesa, QEventLoop &ciclo)
        : m_attesa(std::move(attesa)), m_ciclo(ciclo)
    {
    }
    qint64 fine = -1;

protected:
    // The same scheme as ConfermaDopoIlDisegno, but only once: after `fine` is set, neither branch
    // acts again, and the loop waiting on it is quit.
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (m_dipinge && !m_dipinge->paintingActive() && fine < 0) {
            fine = orologio().nsecsElapsed();
            m_dipinge = nullptr;
            m_ciclo.quit();
        }
        // Only widgets are passed to `attesa`, and only while no paint is already being followed.
        if (evento->type() == QEvent::Paint && fine < 0 && !m_dipinge && oggetto->isWidgetType() &&
            m_attesa(static_cast<QWidget *>(oggetto))) {
            m_dipinge = static_cast<QWidget *>(oggetto);
            QTimer::singleShot(0, this, [] {}); // an event to look again at once the paint is over
        }
        return false;
    }

private:
    std::function<bool(const QWidget *)> m_attesa;
    QPointer<QWidget> m_dipinge;
    QEventLoop &m_ciclo;
};

// `avvia`, then the event loop up to the end of the first paint of a widget `attesa` picks: its
// time on orologio(), -1 when nothing painted within 30 s.
qint64 fineDelPrimoDisegno(const std::function<void()> &avvia, const std::function<bool(const QWidget *)> &attesa)
{
    QEventLoop ciclo;
    AttesaDisegno filtro(attesa, ciclo);
    // Installed before `avvia`, so a paint that happens inside it, in a modal loop for instance,
    // is seen; if it ended there the loop is not entered at all.
    QCoreApplication::instance()->installEventFilter(&filtro);
    avvia();
    if (filtro.fine < 0) {
        // With the loop as context, the timer is dropped when the loop is destroyed.
        QTimer::singleShot(30000, &ciclo, &QEventLoop::quit);
        ciclo.exec();
    }
    QCoreApplication::instance()->removeEventFilter(&filtro);
    return filtro.fine;
}

} // namespace

// `vista` is null until `apri` returns, so paints during `apri` do not count; -1 when `apri` gives
// null or nothing painted in 30 s, otherwise milliseconds from before `apri`.
double finoAlPrimoDisegno(const std::function<QWidget *()> &apri)
{
    const qint64 inizio = orologio().nsecsElapsed();
    QPointer<QWidget> vista;
    const qint64 fine = fineDelPrimoDisegno([&] { vista = apri(); },
                                            [&](const QWidget *dipinto) { return vista && dipinto == vista; });
    return !vista || fine < 0 ? -1 : double(fine - inizio) / 1e6;
}

bool finoAlPrimoDisegno(const std::function<void()> &avvia, const std::function<bool(const QWidget *)> &attesa)
{
    const qint64 fine = fineDelPrimoDisegno(avvia, attesa);
    // Stored as fineDisegno, so a millisecondi that runs this call ends its time at the paint.
    if (fine >= 0)
        fineDisegno = fine;
    return fine >= 0;
}

void ultimoElencoVuoto()
{
    // Shows the last pick list again, empty, modally: its Show and first paint re-arm
    // ConfermaDopoIlDisegno, whose Ok press ends exec. With no list the process ends with status
    // 2.
    FinestraSelezione *elenco = ultimoDipinto;
    if (!elenco) {
        std::fprintf(stderr, "no pick list to show empty\n");
        std::exit(2);
    }
    elenco->ricomincia();
    elenco->evidenziaPrimaRiga();
    elenco->exec();
    elenco->accantona();
}

EsitoRicerca misuraRicerca(int prove, const std::function<qint64()> &passi, const std::function<void()> &lettura,
                           const std::function<void()> &cerca)
{
    // A first, untimed pass of the three steps tells whether the search shows a pick list (dipinti
    // grows) and collects what it shows into `disegno` before Ok is pressed.
    EsitoRicerca esito;
    esito.righe = passi();
    lettura();
    const int prima = dipinti;
    // What the list shows, read as its first paint ends.
    DisegnoNudo disegno;
    primaDellaConferma([&disegno] {
        if (QAbstractItemView *vista = vistaUltimoElenco(); vista && !disegno.raccolto())
            disegno.raccogli(*vista);
    });
    cerca();
    // Cleared before the timed turns, so no later Ok press runs a lambda bound to this call's
    // local.
    primaDellaConferma({});
    esito.conElenco = dipinti > prima;
    // Quartiles come in this order: 0 the steps, 1 the reading, 2 the search, then, with a list, 3
    // the empty list and 4 the bare paint; the first turn also keeps righe current.
    std::vector<std::function<void()>> turni{[&] { esito.righe = passi(); }, lettura, cerca};
    if (esito.conElenco) {
        turni.push_back(ultimoElencoVuoto);
        turni.push_back([&disegno] { disegno.disegna(); });
    }
    std::vector<MisuraPreparata> preparate;
    for (const auto &turno : turni)
        preparate.push_back({{}, turno});
    const std::vector<double> quartili = quartiliATurnoPerTempo(prove, preparate, esito.turni);
    esito.passi = quartili[0];
    if (esito.conElenco)
        esito.confronto = {quartili[2], quartili[1], quartili[4], quartili[3], LimiteRicercaConElenco};
    else
        esito.confronto = {quartili[2], quartili[1], std::nullopt, 0, LimiteRicercaSenzaElenco};
    return esito;
}

void stampaIntestazioneRicerche()
{
    std::printf("a search that shows a list: (shown - empty) / (bare + paint), limit %.2f; one that shows none: "
                "shown / bare, limit %.2f (the rule's %.2f)\n",
                LimiteRicercaConElenco, LimiteRicercaSenzaElenco, LimiteRegola);
    std::printf("%-44s %7s %5s %8s %8s %8s %9s %8s %6s %5s %8s\n", "search (first quartile, ms)", "rows", "turns",
                "step", "bare", "paint", "shown", "empty", "ratio", "limit", "headroom");
}

void stampaRicerca(const QString &descrizione, const EsitoRicerca &esito, const QString &verifica)
{
    const Confronto &c = esito.confronto;
    // Without a pick list the empty column says so, and a missing paint time prints as a dash.
    const QByteArray vuoto = esito.conElenco ? QByteArray::number(c.vuoto, 'f', 2) : QByteArrayLiteral("no list");
    const QByteArray disegno = c.disegno ? QByteArray::number(*c.disegno, 'f', 2) : QByteArrayLiteral("-");
    std::printf("%-44s %7lld %5d %8.2f %8.2f %8s %9.2f %8s %6.2f %5.2f %8.2f%s\n", qPrintable(descrizione),
                static_cast<long long>(esito.righe), esito.turni, esito.passi, c.nudo, disegno.constData(), c.mostrato,
                vuoto.constData(), c.rapporto(), c.limite, c.margine(), c.entro() ? "" : "  OVER");
    // The check line takes `verifica` as its name when given, otherwise the description.
    riportaVerifica(verifica.isEmpty() ? descrizione : verifica, c.rapporto(), c.limite, LimiteRegola);
}

void elencoVuoto(int colonne)
{
    frmSelezioneRecord finestra;
    // Each column gets 100 / colonne in integer division, so 3 columns get 33 each; a colonne of 0
    // adds none.
    for (int c = 0; c < colonne; ++c)
        finestra.aggiungiColonna(QStringLiteral("Colonna %1").arg(c + 1), 100 / std::max(1, colonne));
    finestra.evidenziaPrimaRiga();
    finestra.exec();
}

} // namespace misure
