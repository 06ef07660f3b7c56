#include "GestiUtente.h"

#include <QApplication>
#include <QTest>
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

void chiudiDalGestore(QWidget *finestra)
{
    QWindow *nativa = finestra->window()->windowHandle();
    if (!nativa)
        qFatal("%s is not in a window on the screen", qPrintable(finestra->objectName()));
    // As the window system tells it: to the window, which passes it on to the widget.
    nativa->close();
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
        if (carattere == u'\n') {
            QTest::sendKeyEvent(QTest::Click, destinazione(finestra), Qt::Key_Return, QStringLiteral("\r"), {});
            continue;
        }
        // The key of a letter is its capital's code; a capital comes with Shift, as on a keyboard.
        const auto codice = Qt::Key(carattere.toUpper().unicode());
        const Qt::KeyboardModifiers modificatori = carattere.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Click, destinazione(finestra), codice, QString(carattere), modificatori);
    }
}

void tastoDiAccesso(char lettera, QWindow *finestra)
{
    premi(QKeyCombination(Qt::AltModifier, Qt::Key(QChar::fromLatin1(lettera).toUpper().unicode())), finestra);
}

} // namespace testsupport
