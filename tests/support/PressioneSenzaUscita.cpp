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

// Both presses press the button at once and click it when its short animation is over. The
// window may have gone with its button.
bool attendiSu(const QPointer<QAbstractButton> &pulsante)
{
    const bool su = QTest::qWaitFor([&pulsante] { return !pulsante || !pulsante->isDown(); });
    QCoreApplication::processEvents();
    return su;
}

// The user reads the message for longer than a press takes: whatever the press does, it does
// while the message is open.
void attendiNelMessaggio(const QPointer<QAbstractButton> &pulsante)
{
    if (!attendiSu(pulsante))
        qFatal("The button pressed while the message was open stayed down");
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

bool premiSenzaUscire(QWidget *finestra, QAbstractButton *pulsante, Pressione modo, DialoghiScriptati *dialoghi)
{
    const bool nelMessaggio = modo == Pressione::TastoNelMessaggio || modo == Pressione::AccessibilitaNelMessaggio;
    if (nelMessaggio && !dialoghi)
        qFatal("A press inside a message needs the scripted dialogs");
    const QKeyCombination tasto = modo == Pressione::Accessibilita || modo == Pressione::AccessibilitaNelMessaggio
                                      ? QKeyCombination()
                                      : tastoDiAccesso(pulsante);
    const QPointer<QAbstractButton> premuto(pulsante);
    switch (modo) {
    case Pressione::TastoDiAccesso:
        QTest::keyClick(finestra, tasto.key(), Qt::AltModifier);
        break;
    case Pressione::Accessibilita:
        pressioneAccessibile(pulsante);
        break;
    case Pressione::AccordoRapido:
        accordoRapido(tasto);
        break;
    case Pressione::TastoNelMessaggio:
        // The key goes where the keyboard was: the message does not have it yet.
        dialoghi->mentreAperto([destinatario = QPointer<QWidget>(destinatarioTasti(finestra)), tasto, premuto] {
            if (destinatario)
                QTest::keyClick(destinatario, tasto.key(), tasto.keyboardModifiers());
            attendiNelMessaggio(premuto);
        });
        break;
    case Pressione::AccessibilitaNelMessaggio:
        dialoghi->mentreAperto([premuto] {
            if (premuto)
                pressioneAccessibile(premuto);
            attendiNelMessaggio(premuto);
        });
        break;
    }
    if (nelMessaggio) {
        QWidget *campo = destinatarioTasti(finestra);
        QTest::keyPress(campo, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(campo, Qt::Key_Alt);
    }
    // A press made inside a message queued meanwhile comes once the first wait has shown it.
    return attendiSu(premuto) && attendiSu(premuto);
}

} // namespace testsupport
