#include "PressioneSenzaUscita.h"

#include "ChiamataAssistivaFinta.h"
#include "DialoghiScriptati.h"
#include "GestiUtente.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace testsupport {

namespace {

QKeyCombination tastoDiAccesso(const QAbstractButton *pulsante)
{
    const QKeySequence tasto = QKeySequence::mnemonic(pulsante->text());
    if (tasto.isEmpty())
        qFatal("%s has no access key", qPrintable(pulsante->objectName()));
    return tasto[0];
}

// Both presses click the button at once; the button is up again once its click is done. The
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

} // namespace

void accordoRapido(QKeyCombination accordo)
{
    {
        const InputInFila tuttoInsieme;
        premi(accordo);
    }
    QCoreApplication::processEvents();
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
    QWindow *nativa = tastieraSu(QApplication::focusWidget() && QApplication::focusWidget()->window() == finestra->window()
                                     ? QApplication::focusWidget()
                                     : finestra);
    switch (modo) {
    case Pressione::TastoDiAccesso:
        // The access key alone, as a tool that sends keys sends it: no Alt press reaches the box first.
        eventoTasto(nativa, QEvent::KeyPress, tasto.key(), Qt::AltModifier);
        eventoTasto(nativa, QEvent::KeyRelease, tasto.key(), Qt::AltModifier);
        QCoreApplication::processEvents();
        break;
    case Pressione::Accessibilita: {
        // The tool's call came with the typing: it reaches the program before anything the typing
        // set off (a message on its way).
        const InputInFila conLaDigitazione;
        premutoDallAssistente(pulsante);
        break;
    }
    case Pressione::AccordoRapido:
        accordoRapido(tasto);
        break;
    case Pressione::TastoNelMessaggio:
        // The key goes where the keyboard was: the message does not have it yet.
        dialoghi->mentreAperto([nativa = QPointer<QWindow>(nativa), tasto, premuto] {
            if (nativa)
                premi(tasto, nativa);
            attendiNelMessaggio(premuto);
        });
        break;
    case Pressione::AccessibilitaNelMessaggio:
        dialoghi->mentreAperto([premuto] {
            if (premuto)
                premutoDallAssistente(premuto);
            attendiNelMessaggio(premuto);
        });
        break;
    }
    if (nelMessaggio) {
        // Enter in the box, which has the box read.
        eventoTasto(nativa, QEvent::KeyPress, Qt::Key_Return, {});
        eventoTasto(nativa, QEvent::KeyRelease, Qt::Key_Return, {});
        QCoreApplication::processEvents();
    }
    // A press made inside a message queued meanwhile comes once the first wait has shown it.
    return attendiSu(premuto) && attendiSu(premuto);
}

} // namespace testsupport
