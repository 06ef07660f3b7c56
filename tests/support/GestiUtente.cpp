#include "GestiUtente.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QToolBar>
#include <QWidget>
#include <QWindow>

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

void mouseInFila(QWindow *nativa, QPoint punto, QEvent::Type tipo, Qt::MouseButtons premuti, Qt::MouseButton pulsante,
                 Qt::KeyboardModifiers modificatori)
{
    tempoInFila += 1000;
    qt_handleMouseEvent(nativa, punto, nativa->mapToGlobal(punto), premuti, pulsante, tipo, modificatori, int(tempoInFila));
}

// The menu or menu bar that shows `voce`, visible or not.
QWidget *menuDi(const QAction *voce)
{
    for (QObject *oggetto : voce->associatedObjects())
        if (qobject_cast<QMenu *>(oggetto) || qobject_cast<QMenuBar *>(oggetto))
            return static_cast<QWidget *>(oggetto);
    qFatal("The entry %s is in no menu", qPrintable(voce->objectName()));
}

// A click on the entry of a menu or of the menu bar.
void clicSullaVoce(QWidget *menu, QAction *voce)
{
    const QRect dove = qobject_cast<QMenu *>(menu) ? static_cast<QMenu *>(menu)->actionGeometry(voce)
                                                    : static_cast<QMenuBar *>(menu)->actionGeometry(voce);
    if (!dove.isValid())
        qFatal("The entry %s is not in sight", qPrintable(voce->objectName()));
    clic(menu, dove.center());
}

// Opens `menu` as the user does: from the entry that leads to it.
void apriMenu(QMenu *menu)
{
    if (menu->isVisible())
        return;
    QWidget *sopra = menuDi(menu->menuAction());
    if (auto *superiore = qobject_cast<QMenu *>(sopra))
        apriMenu(superiore);
    else if (!sopra->isVisible())
        qFatal("The menu of %s is not in sight", qPrintable(menu->objectName()));
    clicSullaVoce(sopra, menu->menuAction());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
        qFatal("The menu %s does not open", qPrintable(menu->objectName()));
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
    // The pointer reaches the place before it is pressed there, as a mouse's does.
    QTest::mouseMove(nativa, punto);
    QTest::mouseClick(nativa, pulsante, modificatori, punto);
}

void doppioClic(QWidget *widget, QPoint punto)
{
    QWindow *nativa = finestraDi(widget, punto);
    QTest::mouseMove(nativa, punto);
    QTest::mouseDClick(nativa, Qt::LeftButton, {}, punto);
}

void clicSulSegno(QAbstractButton *casella)
{
    QStyleOptionButton opzione;
    opzione.initFrom(casella);
    const QStyle::SubElement segno =
        qobject_cast<QRadioButton *>(casella) ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
    clic(casella, casella->style()->subElementRect(segno, &opzione, casella).center());
}

void scegliVoce(QAction *voce)
{
    for (QObject *oggetto : voce->associatedObjects())
        if (auto *barra = qobject_cast<QToolBar *>(oggetto); barra && barra->isVisible()) {
            clic(barra->widgetForAction(voce));
            return;
        }
    QWidget *menu = menuDi(voce);
    if (auto *tendina = qobject_cast<QMenu *>(menu))
        apriMenu(tendina);
    clicSullaVoce(menu, voce);
}

void chiudiDalGestore(QWidget *finestra)
{
    QWindow *nativa = finestra->window()->windowHandle();
    if (!nativa)
        qFatal("%s is not in a window on the screen", qPrintable(finestra->objectName()));
    // As the window system tells it: to the window, which passes it on to the widget.
    nativa->close();
}

void chiudiFiglia(QWidget *figlia)
{
    auto *cornice = qobject_cast<QMdiSubWindow *>(figlia->parentWidget());
    if (!cornice)
        qFatal("%s is not a child window of the main window", qPrintable(figlia->objectName()));
    // The title bar as the frame draws it: inside its border, across its width.
    QStyleOptionTitleBar barra;
    barra.initFrom(cornice);
    barra.subControls = QStyle::SC_All;
    barra.titleBarFlags = cornice->windowFlags();
    barra.titleBarState = cornice->windowState();
    const int bordo = cornice->windowFlags().testFlag(Qt::FramelessWindowHint) ? 0 : 4;
    barra.rect = QRect(bordo, bordo, cornice->width() - 2 * bordo,
                       cornice->style()->pixelMetric(QStyle::PM_TitleBarHeight, &barra, cornice));
    const QRect chiudi = cornice->style()->subControlRect(QStyle::CC_TitleBar, &barra, QStyle::SC_TitleBarCloseButton, cornice);
    if (!chiudi.isValid())
        qFatal("The frame of %s has no close button", qPrintable(figlia->objectName()));
    // The pointer moves onto the button: the frame learns from its moves which button it is over
    // (a move to where the pointer already is comes to nothing).
    QWindow *nativa = cornice->window()->windowHandle();
    const QPoint sulPulsante = cornice->mapTo(cornice->window(), chiudi.center() + QPoint(1, 1));
    if (inputInFila)
        mouseInFila(nativa, sulPulsante, QEvent::MouseMove, {}, Qt::NoButton, {});
    else
        QTest::mouseMove(nativa, sulPulsante);
    clic(cornice, chiudi.center());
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

void premi(QKeyCombination tasto, QWindow *finestra)
{
    if (!inputInFila) {
        QTest::keyClick(destinazione(finestra), tasto.key(), tasto.keyboardModifiers());
        return;
    }
    QWindow *nativa = destinazione(finestra);
    const Qt::KeyboardModifiers modificatori = tasto.keyboardModifiers();
    const std::pair<Qt::KeyboardModifier, Qt::Key> modificatoriTasti[] = {
        {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}};
    for (const auto &[modificatore, suoTasto] : modificatoriTasti)
        if (modificatori & modificatore)
            eventoTasto(nativa, QEvent::KeyPress, suoTasto, modificatori);
    eventoTasto(nativa, QEvent::KeyPress, tasto.key(), modificatori);
    eventoTasto(nativa, QEvent::KeyRelease, tasto.key(), modificatori);
    for (const auto &[modificatore, suoTasto] : modificatoriTasti)
        if (modificatori & modificatore)
            eventoTasto(nativa, QEvent::KeyRelease, suoTasto, modificatori & ~modificatore);
}

void digita(const QString &testo, QWindow *finestra)
{
    for (const QChar carattere : testo) {
        Qt::Key codice = Qt::Key_Return;
        QString suoTesto = QStringLiteral("\r");
        Qt::KeyboardModifiers modificatori;
        if (carattere != u'\n') {
            // The key of a letter is its capital's code; a capital comes with Shift, as on a keyboard.
            codice = Qt::Key(carattere.toUpper().unicode());
            suoTesto = QString(carattere);
            modificatori = carattere.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        }
        if (!inputInFila) {
            QTest::sendKeyEvent(QTest::Click, destinazione(finestra), codice, suoTesto, modificatori);
            continue;
        }
        qt_handleKeyEvent(destinazione(finestra), QEvent::KeyPress, codice, modificatori, suoTesto);
        qt_handleKeyEvent(destinazione(finestra), QEvent::KeyRelease, codice, modificatori, suoTesto);
    }
}

void tastoDiAccesso(char lettera, QWindow *finestra)
{
    premi(QKeyCombination(Qt::AltModifier, Qt::Key(QChar::fromLatin1(lettera).toUpper().unicode())), finestra);
}

} // namespace testsupport
