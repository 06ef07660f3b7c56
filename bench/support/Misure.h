#pragma once
// What the benchmarks share: settings of their own, the input file left as it was, pick lists
// timed up to the end of their first paint and confirmed then, and wall-clock times of measures
// taken in turns.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QAbstractItemView;
class QModelIndex;
class QTreeView;
class QWidget;

namespace misure {

// Before QApplication and before any setting is read: the benchmark's own settings, in a
// temporary folder (XDG_CONFIG_HOME) that goes when it ends, holding what opening the database
// needs: the user's database key, and the one-time total fix marked done, so that opening never
// writes to the file. The user's own settings are never written. Freed memory is kept in the
// process as the program's start-up keeps it (memoria::TrattieniMemoriaLiberata).
void impostazioniProprie();

// Before QApplication: whether there is a display to paint on. The pick lists are measured
// painting on a real X server; without one this says to run `nome` under xvfb-run.
bool displayDisponibile(const char *nome);

// Size and modification time of a file, to tell at the end whether the benchmark changed it.
class StatoFile
{
public:
    explicit StatoFile(const QString &percorso);
    bool invariato() const { return StatoFile(m_percorso).m_firma == m_firma; }
    const QString &percorso() const { return m_percorso; }

private:
    QString m_percorso;
    std::vector<std::int64_t> m_firma;
};

// What a benchmark on the large database starts from: the file named first, its state to tell at
// the end whether it changed, and the runs named second (default 7).
struct Argomenti {
    QString percorso;
    StatoFile ingresso;
    int prove = 7;
};

// Before QApplication: whether there is a display (displayDisponibile), the benchmark's own
// settings (impostazioniProprie), then its arguments (the runs `prove` when not given); nothing,
// after printing the usage "<nome> <file> [runs]", when the file is not there.
std::optional<Argomenti> argomentiConDisplay(int argc, char **argv, const char *nome,
                                             const char *file = "<database.mdb>", int prove = 7);

// A writing benchmark's main, "<program> <large.mdb> [runs]" (default 20 runs): on settings of its
// own, the input copied into a temporary folder and `misura(copia, prove)` run on the copy, any
// message ending the process as a failure. `misura` says whether the times are within their
// limits, nothing when it could not measure; an error is printed. The exit code: as esito(), 2
// when nothing was measured.
int eseguiScritture(int argc, char **argv, const std::function<std::optional<bool>(const QString &, int)> &misura);

// Copies a file as a plain program would, through a buffer to a new file made durable at the end
// (fsync): the least a backup or a restore of the same bytes must do. Ends the process when it
// cannot.
void copiaDurevole(const QString &da, const QString &a);

// The exit code: 0 when within the limit and the input file is as it was, 1 otherwise. Prints
// whether the file was left unchanged.
int esito(bool entroIlLimite, const StatoFile &ingresso);

// Opens the database file through the program's own opening and keeps the connection from
// writing (PRAGMA query_only); when it does not open, says why and returns false.
bool apriInLettura(const QString &percorso);

// Once the QApplication is made: opens the database named first on the command line through the
// program's own opening, keeps the connection from writing (PRAGMA query_only) and confirms every
// pick list after its first paint. The number of runs named second (default `prove`). Without
// the file it prints `uso` and returns 0; when the file does not open, it says why and returns 0.
int preparaRicerche(int argc, char **argv, const char *uso, int prove = 7);

// The window the searches are made from, shown, as the program's search windows are: their pick
// lists stay with them from one search to the next.
QWidget *finestraChiamante();

// The turns of a list that appears in a fraction of a millisecond, at least: a few runs of it would
// let the machine's load, not the list, decide its time.
constexpr int TurniElenchiBrevi = 50;

// The measures take turns `prove` times and the best wall-clock time of each, in milliseconds, is
// returned in their order, so that load on the machine weighs on them alike. A measure that shows
// a pick list is timed up to the end of the list's first paint, what the user waits for; the
// confirm and what follows it are not. Warming the caches is the caller's.
std::vector<double> miglioriATurno(int prove, const std::vector<std::function<void()>> &misure);

// A measure with what must be in place before it, done untimed before each of its runs (a view
// brought forward, a state put back).
struct MisuraPreparata {
    std::function<void()> prepara;
    std::function<void()> misura;
};
std::vector<double> miglioriATurno(int prove, const std::vector<MisuraPreparata> &misure);

// The turns for measures that took `giroMs` together in one turn: enough for them to run about
// four seconds in all, at least `minimo` and at most TurniMassimi. A list that appears in a
// fraction of a millisecond so takes hundreds. A large one keeps the turns asked for.
constexpr int TurniMassimi = 400;
int turniPer(double giroMs, int minimo);

// The measures take turns `prove` times and the time of each that a quarter of its turns beat (its
// first quartile), in milliseconds, is returned in their order. A figure that is a small
// difference of two small times (a list of three rows against the same list empty, a start-up
// against the same window with nothing read) moved with the best turn of each side, which one
// lucky turn decides: from one quiet run to the next it spread over twice its range, whatever the
// turns. The first quartile is decided by many turns alike and holds still; the machine's load must
// slow three turns in four to move it.
std::vector<double> quartiliATurno(int prove, const std::vector<MisuraPreparata> &misure);
// The measures once, which warms the caches, then in as many turns as turniPer gives for that
// first turn: the first quartile of each, and in `turni` the turns taken.
std::vector<double> quartiliATurnoPerTempo(int minimo, const std::vector<MisuraPreparata> &misure, int &turni);

double mediana(std::vector<double> valori);
// The value a quarter of `valori` are at or under (the least of fewer than five).
double primoQuartile(std::vector<double> valori);

// A window, list, tree or preview that appears is held to twice its bare query plus the bare
// painting of what it shows (DisegnoNudo: the same texts drawn by plain QPainter calls), plus what
// making the same window or list appear with no rows costs, all measured in the same run:
//   shown - empty <= 2 x (bare query + bare paint)
// so that a query of a fraction of a millisecond is held neither to what the X server needs to map
// a window nor to less than any Qt program needs to draw the same texts. The ratio printed is
// (shown - empty) / (bare query + bare paint), limit 2 unless a figure that measures far below it
// is held closer (the rule's 2 then printed beside it). A window that shows no list (a main
// window at start-up) has no bare paint.
constexpr double LimiteRegola = 2;
struct Confronto {
    double mostrato; // up to the list painted
    double nudo; // the bare query
    std::optional<double> disegno; // the bare paint of what it shows
    double vuoto; // the same list shown with no rows
    double limite = LimiteRegola;
    double ancora() const { return nudo + disegno.value_or(0); }
    double rapporto() const { return (mostrato - vuoto) / ancora(); }
    bool entro() const { return mostrato - vuoto <= limite * ancora(); }
    // How many times the ratio fits in its limit.
    double margine() const { return limite / rapporto(); }
    // The four figures, the ratio, its limit (and the rule's, when tighter) and the headroom, on
    // one line.
    QByteArray figure() const;
};

// A time held to a multiple of its anchor (the same statements bare, the same bytes copied):
// `misurato` <= `limite` x `nudo`. `regola`, when not 0, is the limit of the rule it stands for,
// printed beside a tighter one.
struct Rapporto {
    double misurato;
    double nudo;
    double limite;
    double regola = 0;
    double rapporto() const { return misurato / nudo; }
    bool entro() const { return misurato <= limite * nudo; }
    double margine() const { return limite / rapporto(); }
    // "12.30 ms against 8.10 ms: ratio 1.52 (limit 2.00, headroom 1.32)"
    QByteArray figure() const;
};

// The line scripts/bench-limiti reads, one for every figure a benchmark judges, in one form for
// all of them: "check | <name> | <figure> | <limit> | <the rule's limit>" (the figure a ratio,
// MiB or ms, as the check judges it; the names unique within a benchmark).
void riportaVerifica(const QString &nome, double figura, double limite, double regola);
void riportaVerifica(const QString &nome, const Confronto &confronto);
void riportaVerifica(const QString &nome, const Rapporto &rapporto);

// A node of a tree clicked with the mouse, as the user would: brought into view, pressed and
// released on it.
void clicSulNodo(QTreeView *albero, const QModelIndex &nodo);

// The record pick list with `colonne` columns and no rows, shown modally up to its first paint
// and confirmed then: the empty side of a pick list's Confronto.
void elencoVuoto(int colonne);

// The pick list painted last, kept hidden by the window it was made from, shown again with no
// rows as a search shows it (emptied, its first row highlighted, modal) up to its first paint,
// confirmed then and put aside again: the empty side of a search's Confronto, the same list the
// search shows.
void ultimoElencoVuoto();

// A search of a search benchmark, measured in turns with its bare statement and, when it shows a
// pick list, with the same list shown empty and the bare paint of what it shows (DisegnoNudo, read
// from the list as its first paint ends): held to shown - empty <= LimiteRicercaConElenco x (bare +
// paint), the rule's 2, which a search whose ratio is at about 1 in a quiet run passes no more
// when twice as slow, or, when it shows no list (no row, or the one row found at once), to
// LimiteRicercaSenzaElenco times its bare statement alone: such a lookup costs about its statement,
// so that a lookup twice as slow, at about twice its statement, fails. Both set from quiet runs at
// the three scales (scripts/bench-limiti).
constexpr double LimiteRicercaConElenco = LimiteRegola;
constexpr double LimiteRicercaSenzaElenco = 1.7;
struct EsitoRicerca {
    qint64 righe = 0;   // the rows of its statement
    double passi = 0;   // its statement stepped through, nothing read
    bool conElenco = false;
    Confronto confronto{};
    int turni = 0; // the turns taken (quartiliATurnoPerTempo)
};
// `passi` steps through the statement and gives its rows; `lettura` steps through it reading the
// columns the list shows, as text (the bare statement); `cerca` runs the search up to its list
// painted. One run of each warms the caches first; then at least `prove` turns, more for a search
// that takes little time (quartiliATurnoPerTempo).
EsitoRicerca misuraRicerca(int prove, const std::function<qint64()> &passi, const std::function<void()> &lettura,
                           const std::function<void()> &cerca);
// The heading of the table of searches, and a search's row with its check line, named `verifica`
// (the same at every scale; the description by default).
void stampaIntestazioneRicerche();
void stampaRicerca(const QString &descrizione, const EsitoRicerca &esito, const QString &verifica = {});

// Done once a pick list has painted, right before it is confirmed, while it holds its rows
// (what it costs in memory is looked at then, and what it shows); nothing when empty.
void primaDellaConferma(std::function<void()> azione);
// The list of the pick list painted last (null before any): what it shows is read from it in
// primaDellaConferma.
QAbstractItemView *vistaUltimoElenco();

// Runs `apri`, which makes a window appear and gives the widget whose first paint the user waits
// for (a list's viewport), then the event loop up to the end of that first paint: the wall-clock
// time from the start in milliseconds, -1 when it did not paint within 30 s.
double finoAlPrimoDisegno(const std::function<QWidget *()> &apri);
// Runs `avvia`, then the event loop up to the end of the first paint of a widget `attesa` picks,
// one `avvia` makes or one the events it leaves make (a window queued to appear), 30 s at most.
// A measure taken in turns (miglioriATurno) ends there. Whether such a widget painted.
bool finoAlPrimoDisegno(const std::function<void()> &avvia, const std::function<bool(const QWidget *)> &attesa);

} // namespace misure
