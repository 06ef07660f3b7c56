#pragma once
// Keys and clicks given as the window system gives them: to the window (QWindow) that carries
// them, which passes them on to the widget under the mouse or with the keyboard, through every
// filter of the application on the way. A key goes to the window that has the keyboard, as a
// user's does; a click to the window under the mouse. Never straight to a widget: that way round
// the application's filters no user's input takes.
#include <QEvent>
#include <QKeyCombination>
#include <QPoint>
#include <QString>
#include <Qt>

class QAbstractButton;
class QAction;
class QWidget;
class QWindow;

namespace testsupport {

// While one lives, what the helpers below give is handed to the program at once, one event after
// the other, with nothing else handled in between (no posted call, no queued message): as the window
// system hands over input that came in one go, and the accessibility bridge a call it already had.
class InputInFila
{
public:
    InputInFila();
    ~InputInFila();
    InputInFila(const InputInFila &) = delete;
    InputInFila &operator=(const InputInFila &) = delete;

    static bool attivo();
};

// A click on `widget` (at `punto` in its own coordinates; its middle by default).
void clic(QWidget *widget, QPoint punto = {}, Qt::KeyboardModifiers modificatori = {},
          Qt::MouseButton pulsante = Qt::LeftButton);
void doppioClic(QWidget *widget, QPoint punto = {});
// Three clicks in a row at `punto`, the third soon after the double click of the first two.
void triploClic(QWidget *widget, QPoint punto);
// The left button pressed at `da`, the mouse moved with it to `a` and released there.
void trascina(QWidget *widget, QPoint da, QPoint a);
// `scatti` notches of the mouse's wheel at `punto` (up when positive).
void rotella(QWidget *widget, QPoint punto, int scatti);

// The window manager's close of `finestra`'s window (its title bar's button, Alt+F4).
void chiudiDalGestore(QWidget *finestra);
// The same close as the window system hands it over once more while the program is closing that
// window already (waiting for the answer to its own question): the close event itself reaches the
// window, which QWindow::close() would skip as a close under way.
void chiusuraDalSistema(QWidget *finestra);
// The session's end as the session manager asks it of the program: the application is told to quit.
void fineDellaSessione();
// A click on the close button of the title bar of the child window, in the main window's area,
// that holds `contenuto`.
void chiudiFinestraFiglia(QWidget *contenuto);
// The window manager's minimise of `finestra`'s window (its title bar's button). A window manager
// minimises the windows given to that window with it: a test minimises each one it takes along.
void riduciDalGestore(QWidget *finestra);
// A click on the minimise button of the title bar of the child window that holds `contenuto`.
void riduciFinestraFiglia(QWidget *contenuto);

// The window that has the keyboard; a test that expects one fails without it.
QWindow *finestraConTastiera();
// Waits until `finestra`'s window has the keyboard (a window shown gets it from the window system a
// moment later; keys typed before go to the window that had it). False when it never comes.
[[nodiscard]] bool attendiTastiera(QWidget *finestra);
// Gives `campo` the keyboard as the user has it there: its window active, the box with the focus
// (given to it when it has not: the user has clicked or tabbed there). The window its keys go to.
QWindow *tastieraSu(QWidget *campo);

// A key, with its modifiers pressed before it and released after, as a keyboard sends them, to the
// window that has the keyboard (or to `finestra`: the keyboard still on a window the program has
// covered, as before the window manager hands a new one the keyboard).
void premi(QKeyCombination tasto, QWindow *finestra = nullptr);
// One key's press or release, handed to `finestra` at once: nothing else is handled meanwhile (a
// modifier's own press, a key sent alone by a tool, one event of a chord).
// It carries the text the key types, as QTest's keys do.
void eventoTasto(QWindow *finestra, QEvent::Type tipo, Qt::Key tasto, Qt::KeyboardModifiers modificatori);
// Each character of `testo` typed in turn (accented letters too; "\n" is Return), with the text it
// types.
void digita(const QString &testo, QWindow *finestra = nullptr);
// The access key of a control: Alt with `lettera`.
void tastoDiAccesso(char lettera, QWindow *finestra = nullptr);
// Alt held while the access keys `lettere` are pressed one after the other, faster than the program
// answers the first: the first key is handed to the window that has the keyboard (or `finestra`),
// and the rest wait in the queue as the window system's input does, read by whatever waits for
// input next (the wait of a message the first key's click brought) and handed to the window that
// has the keyboard then, with the time they were typed.
void accordoDiAccesso(const char *lettere, QWindow *finestra = nullptr);
// `pulsante` pressed by its access key, typed where the keyboard is; back once the button is up
// again.
void premiColTastoDiAccesso(QAbstractButton *pulsante);

// A key (with its modifiers, as premi() gives them) typed at `tempo`, on the window system's clock
// (ui::tempoDegliEventi), and read by the program only now: handed to the window that has the
// keyboard now (or to `finestra`), as the window system hands over a key it was holding, with the
// time it was typed. A key typed before a message showed, read once the message has the keyboard.
void premiBattutoAlle(QKeyCombination tasto, quint32 tempo, QWindow *finestra = nullptr);
// A key pressed at `tempo` (as above) and held down: read by the program only now, then `volte`
// repeats of its press, as the keyboard sends them while it stays down, and its release, each to
// the window that has the keyboard. With `spezzate`, each repeat comes as X11 may hand it over: a
// release and a press of the same moment, neither marked as a repeat.
void tenutoDalle(Qt::Key tasto, quint32 tempo, int volte, bool spezzate = false);

// `testo` typed faster than the program handles keys, as the window system hands over keys that
// came in together: digita() under InputInFila, every key reaching the window before anything the
// program queued meanwhile (a refusal's message) runs; then that runs.
void digitaDiSeguito(const QString &testo, QWindow *finestra = nullptr);

// A click on `voce` where the user finds it: in the pop-up menu open now, or through the menu bar,
// a click on its menu's title and on each submenu on the way.
void clicNelMenu(QAction *voce);

} // namespace testsupport
