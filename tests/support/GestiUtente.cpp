#include "GestiUtente.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testsupport {

namespace {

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

} // namespace

void clic(QWidget *widget, QPoint punto, Qt::KeyboardModifiers modificatori, Qt::MouseButton pulsante)
{
    QWindow *nativa = finestraDi(widget, punto);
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

QWindow *finestraConTastiera()
{
    QWindow *finestra = QGuiApplication::focusWindow();
    if (!finestra)
        qFatal("No window has the keyboard");
    return finestra;
}

void premi(QKeyCombination tasto, QWindow *finestra)
{
    QTest::keyClick(destinazione(finestra), tasto.key(), tasto.keyboardModifiers());
}

void digita(const QString &testo, QWindow *finestra)
{
    for (const QChar carattere : testo) {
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
