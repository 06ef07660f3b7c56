#include "PressioneSenzaUscita.h"

#include "DialoghiScriptati.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QTest>

namespace testsupport {

namespace {

QKeyCombination tastoDiAccesso(const QAbstractButton *pulsante)
{
    const QKeySequence tasto = QKeySequence::mnemonic(pulsante->text());
    if (tasto.isEmpty())
        qFatal("%s has no access key", qPrintable(pulsante->objectName()));
    return tasto[0];
}

void pressioneAccessibile(QAbstractButton *pulsante)
{
    QAccessibleInterface *interfaccia = QAccessible::queryAccessibleInterface(pulsante);
    if (!interfaccia || !interfaccia->actionInterface())
        qFatal("%s has no accessible press", qPrintable(pulsante->objectName()));
    interfaccia->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Both presses press the button at once and click it when its short animation is over; a press
// made while a message queued meanwhile is open, too. The window may have gone with its button.
bool attendiRilascio(QAbstractButton *pulsante)
{
    const QPointer<QAbstractButton> premuto(pulsante);
    const auto su = [&premuto] { return !premuto || !premuto->isDown(); };
    if (!QTest::qWaitFor(su))
        return false;
    QCoreApplication::processEvents();
    const bool rilasciato = QTest::qWaitFor(su);
    QCoreApplication::processEvents();
    return rilasciato;
}

// The user reads the message for longer than a press takes: whatever the press does, it does
// while the message is open.
void attendiNelMessaggio(const QPointer<QAbstractButton> &pulsante)
{
    if (!QTest::qWaitFor([&pulsante] { return !pulsante || !pulsante->isDown(); }))
        qFatal("The button pressed while the message was open stayed down");
    QCoreApplication::processEvents();
}

Qt::Key tastoDelModificatore(Qt::KeyboardModifiers modificatori)
{
    if (modificatori & Qt::ControlModifier)
        return Qt::Key_Control;
    if (modificatori & Qt::ShiftModifier)
        return Qt::Key_Shift;
    return Qt::Key_Alt;
}

// Where the keyboard's keys go: the box with the keyboard, or the window when none has it.
QWidget *destinatarioTasti(QWidget *finestra)
{
    QWidget *campo = QApplication::focusWidget();
    return campo ? campo : finestra;
}

} // namespace

bool premiSenzaUscire(QWidget *finestra, QAbstractButton *pulsante, Pressione modo)
{
    if (modo == Pressione::TastoDiAccesso)
        QTest::keyClick(finestra, tastoDiAccesso(pulsante).key(), Qt::AltModifier);
    else
        pressioneAccessibile(pulsante);
    return attendiRilascio(pulsante);
}

void accordoRapido(QKeyCombination accordo)
{
    QWidget *campo = destinatarioTasti(nullptr);
    if (!campo)
        qFatal("No box has the keyboard for the chord");
    const Qt::Key modificatore = tastoDelModificatore(accordo.keyboardModifiers());
    QTest::keyPress(campo, modificatore, accordo.keyboardModifiers());
    QTest::keyClick(destinatarioTasti(campo), accordo.key(), accordo.keyboardModifiers());
    QTest::keyRelease(destinatarioTasti(campo), modificatore);
}

bool premiDopoAlt(QWidget *finestra, QAbstractButton *pulsante, DopoAlt modo, DialoghiScriptati &dialoghi)
{
    const QKeyCombination tasto = tastoDiAccesso(pulsante);
    switch (modo) {
    case DopoAlt::TastoSubito:
        accordoRapido(tasto);
        break;
    case DopoAlt::TastoNelMessaggio:
        // The key goes where the keyboard was: the message does not have it yet.
        dialoghi.mentreAperto([finestra = QPointer<QWidget>(finestra), campo = QPointer<QWidget>(destinatarioTasti(finestra)), tasto,
                               pulsante = QPointer<QAbstractButton>(pulsante)] {
            if (QWidget *destinatario = campo ? campo.data() : finestra.data())
                QTest::keyClick(destinatario, tasto.key(), tasto.keyboardModifiers());
            attendiNelMessaggio(pulsante);
        });
        break;
    case DopoAlt::AccessibilitaNelMessaggio:
        dialoghi.mentreAperto([pulsante = QPointer<QAbstractButton>(pulsante)] {
            if (pulsante)
                pressioneAccessibile(pulsante);
            attendiNelMessaggio(pulsante);
        });
        break;
    }
    if (modo != DopoAlt::TastoSubito) {
        QWidget *campo = destinatarioTasti(finestra);
        QTest::keyPress(campo, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(campo, Qt::Key_Alt);
    }
    return attendiRilascio(pulsante);
}

} // namespace testsupport
