#include "GestiUtente.h"

#include "platform/ui/TempoDegliEventi.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace testsupport {

namespace {

bool inputInFila = false;
// The time of the mouse's events handed over in one go: far from QTest's own, so that no two clicks
// make a double click.
ulong tempoInFila = 1'000'000'000;

// The window that carries `widget`'s input, and the point in it.
QWindow *finestraDi(QWidget *widget, QPoint &punto)
{
    if (!widget)
        qFatal("No widget to click");
    QWidget *finestra = widget->window();
    if (punto.isNull())
        punto = widget->rect().center();
    punto = widget->mapTo(finestra, punto);
    QWindow *nativa = finestra->windowHandle();
    if (!nativa || !finestra->isVisible())
        qFatal("%s is not in a window on the screen", qPrintable(widget->objectName()));
    return nativa;
}

QWindow *destinazione(QWindow *finestra)
{
    return finestra ? finestra : finestraConTastiera();
}

// The key and modifiers that type `carattere`.
QKeyCombination tastoDelCarattere(QChar carattere)
{
    if (carattere == u'\n')
        return Qt::Key_Return;
    // The key of a letter is its capital's code; a capital comes with Shift, as on a keyboard.
    const auto codice = Qt::Key(carattere.toUpper().unicode());
    return carattere.isUpper() ? QKeyCombination(Qt::ShiftModifier, codice) : QKeyCombination(codice);
}

QString testoDelCarattere(QChar carattere)
{
    return carattere == u'\n' ? QStringLiteral("\r") : QString(carattere);
}

// The menu or the menu bar that shows `voce`.
template <class T>
T *contenitoreDi(const QAction *voce)
{
    for (QObject *contenitore : voce->associatedObjects())
        if (auto *trovato = qobject_cast<T *>(contenitore))
            return trovato;
    return nullptr;
}

// `passo`: the milliseconds since the event before (more than a double click's interval by default).
void mouseInFila(QWindow *nativa, QPoint punto, QEvent::Type tipo, Qt::MouseButtons premuti, Qt::MouseButton pulsante,
                 Qt::KeyboardModifiers modificatori, ulong passo = 1000)
{
    tempoInFila += passo;
    qt_handleMouseEvent(nativa, punto, nativa->mapToGlobal(punto), premuti, pulsante, tipo, modificatori, int(tempoInFila));
}

// The pointer reaches the place before it is pressed there, as a mouse's does: from a pixel beside
// it, so that it moves even when it was there already (Qt drops a move to where the pointer is, and
// a title bar learns only from moves which of its buttons is under it).
void arrivaA(QWindow *nativa, QPoint punto)
{
    QTest::mouseMove(nativa, punto + QPoint(1, 0));
    QTest::mouseMove(nativa, punto);
}

} // namespace

InputInFila::InputInFila()
{
    inputInFila = true;
}

InputInFila::~InputInFila()
{
    inputInFila = false;
}

bool InputInFila::attivo()
{
    return inputInFila;
}

void clic(QWidget *widget, QPoint punto, Qt::KeyboardModifiers modificatori, Qt::MouseButton pulsante)
{
    QWindow *nativa = finestraDi(widget, punto);
    if (inputInFila) {
        mouseInFila(nativa, punto, QEvent::MouseMove, {}, Qt::NoButton, modificatori);
        mouseInFila(nativa, punto, QEvent::MouseButtonPress, pulsante, pulsante, modificatori);
        mouseInFila(nativa, punto, QEvent::MouseButtonRelease, {}, pulsante, modificatori);
        return;
    }
    arrivaA(nativa, punto);
    QTest::mouseClick(nativa, pulsante, modificatori, punto);
}

void doppioClic(QWidget *widget, QPoint punto)
{
    QWindow *nativa = finestraDi(widget, punto);
    if (inputInFila) {
        mouseInFila(nativa, punto, QEvent::MouseMove, {}, Qt::NoButton, {});
        // The second press soon enough after the first to make a double click.
        for (int volta = 0; volta < 2; ++volta) {
            mouseInFila(nativa, punto, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, 10);
            mouseInFila(nativa, punto, QEvent::MouseButtonRelease, {}, Qt::LeftButton, {}, 10);
        }
        return;
    }
    arrivaA(nativa, punto);
    QTest::mouseDClick(nativa, Qt::LeftButton, {}, punto);
}

void triploClic(QWidget *widget, QPoint punto)
{
    QWindow *nativa = finestraDi(widget, punto);
    arrivaA(nativa, punto);
    // Each press within a double click's interval of the one before, as a quick hand's.
    for (int volta = 0; volta < 3; ++volta) {
        mouseInFila(nativa, punto, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, 10);
        mouseInFila(nativa, punto, QEvent::MouseButtonRelease, {}, Qt::LeftButton, {}, 10);
    }
    QCoreApplication::processEvents();
}

void trascina(QWidget *widget, QPoint da, QPoint a)
{
    QPoint arrivo = a;
    QWindow *nativa = finestraDi(widget, da);
    finestraDi(widget, arrivo);
    arrivaA(nativa, da);
    QTest::mousePress(nativa, Qt::LeftButton, {}, da);
    QTest::mouseMove(nativa, arrivo);
    QTest::mouseRelease(nativa, Qt::LeftButton, {}, arrivo);
}

void rotella(QWidget *widget, QPoint punto, int scatti)
{
    QWindow *nativa = finestraDi(widget, punto);
    arrivaA(nativa, punto);
    for (int i = 0; i < std::abs(scatti); ++i) {
        QWheelEvent rotazione(punto, nativa->mapToGlobal(punto), QPoint(), QPoint(0, scatti > 0 ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(nativa, &rotazione);
    }
    QCoreApplication::processEvents();
}

void chiudiDalGestore(QWidget *finestra)
{
    QWindow *nativa = finestra->window()->windowHandle();
    if (!nativa)
        qFatal("%s is not in a window on the screen", qPrintable(finestra->objectName()));
    // As the window system tells it: to the window, which passes it on to the widget.
    nativa->close();
}

void chiusuraDalSistema(QWidget *finestra)
{
    QWindow *nativa = finestra->window()->windowHandle();
    if (!nativa)
        qFatal("%s is not in a window on the screen", qPrintable(finestra->objectName()));
    QCloseEvent chiusura;
    QCoreApplication::sendEvent(nativa, &chiusura);
}

void fineDellaSessione()
{
    QEvent fine(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &fine);
}

namespace {

// The place of a button of the title bar of the child window that holds `contenuto`, in the frame's
// own coordinates, as the frame lays it out for the style to draw it.
QPoint pulsanteDellaFiglia(QWidget *contenuto, QStyle::SubControl pulsante, QWidget *&cornice)
{
    cornice = contenuto;
    while (cornice && !qobject_cast<QMdiSubWindow *>(cornice))
        cornice = cornice->parentWidget();
    if (!cornice)
        qFatal("%s is in no child window", qPrintable(contenuto->objectName()));
    QStyleOptionTitleBar barra;
    barra.initFrom(cornice);
    barra.subControls = QStyle::SC_All;
    barra.titleBarFlags = cornice->windowFlags();
    barra.titleBarState = cornice->windowState();
    const int bordo = cornice->style()->styleHint(QStyle::SH_TitleBar_NoBorder, &barra, cornice) ? 0 : 4;
    const int altezza = cornice->style()->pixelMetric(QStyle::PM_TitleBarHeight, &barra, cornice) + bordo;
    barra.rect = QRect(bordo, bordo, cornice->width() - 2 * bordo, altezza - bordo);
    const QRect dove = cornice->style()->subControlRect(QStyle::CC_TitleBar, &barra, pulsante, cornice);
    if (dove.isEmpty())
        qFatal("The child window of %s has no such button", qPrintable(contenuto->objectName()));
    return dove.center();
}

} // namespace

void chiudiFinestraFiglia(QWidget *contenuto)
{
    QWidget *cornice = nullptr;
    const QPoint chiudi = pulsanteDellaFiglia(contenuto, QStyle::SC_TitleBarCloseButton, cornice);
    clic(cornice, chiudi);
}

namespace {

// Notes when a window hears it has been minimised.
class RiduzioneSentita : public QObject
{
public:
    explicit RiduzioneSentita(QWidget *finestra) : m_finestra(finestra) { finestra->installEventFilter(this); }
    bool sentita = false;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (oggetto == m_finestra && evento->type() == QEvent::WindowStateChange && m_finestra->isMinimized())
            sentita = true;
        return false;
    }

private:
    QWidget *m_finestra;
};

} // namespace

void riduciDalGestore(QWidget *finestra)
{
    QWidget *sua = finestra->window();
    QWindow *nativa = sua->windowHandle();
    if (!nativa)
        qFatal("%s is not in a window on the screen", qPrintable(finestra->objectName()));
    // As the window system tells it: the window's state changes, and the widget hears of it a
    // moment later; back once it has, whatever the program then does about it.
    RiduzioneSentita sentita(sua);
    nativa->showMinimized();
    if (!QTest::qWaitFor([&sentita] { return sentita.sentita; }))
        qFatal("%s did not hear it was minimised", qPrintable(sua->objectName()));
}

void riduciFinestraFiglia(QWidget *contenuto)
{
    QWidget *cornice = nullptr;
    const QPoint riduci = pulsanteDellaFiglia(contenuto, QStyle::SC_TitleBarMinButton, cornice);
    clic(cornice, riduci);
}

QWindow *finestraConTastiera()
{
    QWindow *finestra = QGuiApplication::focusWindow();
    if (!finestra)
        qFatal("No window has the keyboard");
    return finestra;
}

bool attendiTastiera(QWidget *finestra)
{
    const QWidget *sua = finestra->window();
    return QTest::qWaitFor([sua] {
        return sua->windowHandle() && QGuiApplication::focusWindow() == sua->windowHandle() &&
               QApplication::activeWindow() == sua;
    });
}

QWindow *tastieraSu(QWidget *campo)
{
    QWidget *finestra = campo->window();
    if (!campo->isEnabled() || !campo->isVisible())
        qFatal("%s cannot take the keyboard: the user could not type in it", qPrintable(campo->objectName()));
    if (QGuiApplication::focusWindow() != finestra->windowHandle()) {
        finestra->activateWindow();
        if (!attendiTastiera(finestra))
            qFatal("The window of %s does not take the keyboard", qPrintable(campo->objectName()));
    }
    if (!campo->hasFocus())
        campo->setFocus(Qt::OtherFocusReason);
    return finestra->windowHandle();
}

void eventoTasto(QWindow *finestra, QEvent::Type tipo, Qt::Key tasto, Qt::KeyboardModifiers modificatori)
{
    const char carattere = QTest::keyToAscii(tasto);
    qt_handleKeyEvent(finestra, tipo, tasto, modificatori, carattere ? QString(QLatin1Char(carattere)) : QString());
}

namespace {

// The keys `premi` gives for `tasto`: its modifiers pressed, the key pressed and let go, the
// modifiers let go.
QList<std::tuple<QEvent::Type, Qt::Key, Qt::KeyboardModifiers>> sequenzaDi(QKeyCombination tasto)
{
    const Qt::KeyboardModifiers modificatori = tasto.keyboardModifiers();
    const std::pair<Qt::KeyboardModifier, Qt::Key> modificatoriTasti[] = {
        {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}};
    QList<std::tuple<QEvent::Type, Qt::Key, Qt::KeyboardModifiers>> sequenza;
    for (const auto &[modificatore, suoTasto] : modificatoriTasti)
        if (modificatori & modificatore)
            sequenza.append({QEvent::KeyPress, suoTasto, modificatori});
    sequenza.append({QEvent::KeyPress, tasto.key(), modificatori});
    sequenza.append({QEvent::KeyRelease, tasto.key(), modificatori});
    for (const auto &[modificatore, suoTasto] : modificatoriTasti)
        if (modificatori & modificatore)
            sequenza.append({QEvent::KeyRelease, suoTasto, modificatori & ~modificatore});
    return sequenza;
}

// A key event with the time it was typed, handed to `finestra` at once.
void tastoConIlSuoTempo(QWindow *finestra, QEvent::Type tipo, Qt::Key tasto, Qt::KeyboardModifiers modificatori,
                        quint32 tempo, bool ripetuto = false)
{
    const char carattere = QTest::keyToAscii(tasto);
    QKeyEvent evento(tipo, tasto, modificatori, carattere ? QString(QLatin1Char(carattere)) : QString(), ripetuto);
    evento.setTimestamp(tempo);
    QCoreApplication::sendEvent(finestra, &evento);
}

} // namespace

void premiBattutoAlle(QKeyCombination tasto, quint32 tempo, QWindow *finestra)
{
    // Each to the window of the moment: the first may bring up a window that takes the keyboard,
    // or close the one that had it (a key with no window to go to is lost).
    for (const auto &[tipo, chiave, modificatori] : sequenzaDi(tasto))
        if (QWindow *dove = finestra ? finestra : QGuiApplication::focusWindow())
            tastoConIlSuoTempo(dove, tipo, chiave, modificatori, tempo);
}

void tenutoDalle(Qt::Key tasto, quint32 tempo, int volte, bool spezzate)
{
    // Each to the window that has the keyboard when it comes (none: it is lost).
    const auto aChiHaLaTastiera = [tasto](QEvent::Type tipo, quint32 quando, bool ripetuto) {
        if (QWindow *dove = QGuiApplication::focusWindow())
            tastoConIlSuoTempo(dove, tipo, tasto, {}, quando, ripetuto);
    };
    aChiHaLaTastiera(QEvent::KeyPress, tempo, false);
    for (int volta = 0; volta < volte; ++volta) {
        const quint32 adesso = ui::tempoDegliEventi();
        if (spezzate)
            aChiHaLaTastiera(QEvent::KeyRelease, adesso, false);
        aChiHaLaTastiera(QEvent::KeyPress, adesso, !spezzate);
    }
    aChiHaLaTastiera(QEvent::KeyRelease, ui::tempoDegliEventi(), false);
}

void premi(QKeyCombination tasto, QWindow *finestra)
{
    if (!inputInFila) {
        QTest::keyClick(destinazione(finestra), tasto.key(), tasto.keyboardModifiers());
        return;
    }
    QWindow *nativa = destinazione(finestra);
    for (const auto &[tipo, chiave, modificatori] : sequenzaDi(tasto))
        eventoTasto(nativa, tipo, chiave, modificatori);
}

void digita(const QString &testo, QWindow *finestra)
{
    for (const QChar carattere : testo) {
        const QKeyCombination tasto = tastoDelCarattere(carattere);
        if (!inputInFila) {
            QTest::sendKeyEvent(QTest::Click, destinazione(finestra), tasto.key(), testoDelCarattere(carattere),
                                tasto.keyboardModifiers());
            continue;
        }
        // Handed to the window as the window system hands a key, without letting the program run
        // between them as QTest's keys do.
        for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease})
            qt_handleKeyEvent(destinazione(finestra), tipo, tasto.key(), tasto.keyboardModifiers(),
                              testoDelCarattere(carattere));
    }
}

void premiColTastoDiAccesso(QAbstractButton *pulsante)
{
    const QKeySequence tasto = QKeySequence::mnemonic(pulsante->text());
    if (tasto.isEmpty())
        qFatal("%s has no access key", qPrintable(pulsante->objectName()));
    const QPointer<QAbstractButton> premuto(pulsante);
    premi(tasto[0]);
    if (!QTest::qWaitFor([&premuto] { return !premuto || !premuto->isDown(); }))
        qFatal("%s stayed down", qPrintable(pulsante->objectName()));
}

void accordoDiAccesso(const char *lettere, QWindow *finestra)
{
    QWindow *nativa = destinazione(finestra);
    const quint32 battuto = ui::tempoDegliEventi();
    // The keys after the first wait in the queue as the window system's input does, each read by
    // whatever waits for input next and handed to the window that has the keyboard then.
    const auto inCoda = [battuto](QEvent::Type tipo, Qt::Key tasto, Qt::KeyboardModifiers modificatori) {
        QMetaObject::invokeMethod(
            qApp,
            [tipo, tasto, modificatori, battuto] {
                if (QWindow *dove = QGuiApplication::focusWindow())
                    tastoConIlSuoTempo(dove, tipo, tasto, modificatori, battuto);
            },
            Qt::QueuedConnection);
    };
    const auto lettera = [](char c) { return Qt::Key(QChar::fromLatin1(c).toUpper().unicode()); };
    for (const char *seguente = lettere + 1; *lettere && *seguente; ++seguente) {
        inCoda(QEvent::KeyPress, lettera(*seguente), Qt::AltModifier);
        inCoda(QEvent::KeyRelease, lettera(*seguente), Qt::AltModifier);
    }
    inCoda(QEvent::KeyRelease, Qt::Key_Alt, {});
    const InputInFila tuttoInsieme;
    eventoTasto(nativa, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    if (*lettere) {
        eventoTasto(nativa, QEvent::KeyPress, lettera(*lettere), Qt::AltModifier);
        // Its click may have brought a window, or closed the one the key was typed in.
        if (QWindow *dove = QGuiApplication::focusWindow())
            eventoTasto(dove, QEvent::KeyRelease, lettera(*lettere), Qt::AltModifier);
    }
}

void digitaDiSeguito(const QString &testo, QWindow *finestra)
{
    {
        const InputInFila tuttiInsieme;
        digita(testo, finestra);
    }
    QCoreApplication::processEvents();
}

void clicNelMenu(QAction *voce)
{
    // The way from where the user starts (the menu bar, or the pop-up menu on the screen) to the entry.
    QList<QAction *> percorso{voce};
    QWidget *inizio = nullptr;
    while (!inizio) {
        const QAction *ultima = percorso.first();
        QMenu *menu = contenitoreDi<QMenu>(ultima);
        if (auto *barra = contenitoreDi<QMenuBar>(ultima))
            inizio = barra;
        else if (!menu)
            qFatal("%s is in no menu", qPrintable(voce->objectName()));
        else if (menu->isVisible())
            inizio = menu;
        else
            percorso.prepend(menu->menuAction());
    }
    QWidget *dove = inizio;
    for (QAction *passo : percorso) {
        auto *barra = qobject_cast<QMenuBar *>(dove);
        auto *menu = qobject_cast<QMenu *>(dove);
        const QRect posto = barra ? barra->actionGeometry(passo) : menu->actionGeometry(passo);
        if (!passo->isVisible() || posto.isEmpty())
            qFatal("%s is not in sight in its menu", qPrintable(passo->objectName()));
        clic(dove, posto.center());
        if (passo->menu()) {
            if (!QTest::qWaitFor([passo] { return passo->menu()->isVisible(); }))
                qFatal("The menu of %s did not open", qPrintable(passo->objectName()));
            dove = passo->menu();
        }
    }
}

void tastoDiAccesso(char lettera, QWindow *finestra)
{
    premi(QKeyCombination(Qt::AltModifier, Qt::Key(QChar::fromLatin1(lettera).toUpper().unicode())), finestra);
}

} // namespace testsupport
