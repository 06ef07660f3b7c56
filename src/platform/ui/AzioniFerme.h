#pragma once
// While the user has something to read first, nothing else happens: a message open, a box's refusal
// on its way (told once the box has finished with the key or the focus change that brought it), a
// box being read before an action. Meanwhile no action of any window runs but those of a window
// opened since (the message itself): LetturaPrimaDelleAzioni stops every way one comes (access
// keys, shortcuts, keys, clicks, a button pressed by any means); and no window that holds what the
// message is over closes, which would take the message down with it, and the code that waits for
// its answer.
#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {

class AzioniFerme
{
public:
    // `custodito`: the widget the message is over (the box that reads or refuses); the windows that
    // hold it stay until this ends.
    explicit AzioniFerme(QWidget *custodito);
    ~AzioniFerme();
    AzioniFerme(const AzioniFerme &) = delete;
    AzioniFerme &operator=(const AzioniFerme &) = delete;

    const QWidget *custodito() const { return m_custodito; }
    // The modal window that was on top when this began: a window above it is the message.
    const QWidget *modaleDiPrima() const { return m_modaleDiPrima; }

private:
    QPointer<QWidget> m_custodito;
    QPointer<QWidget> m_modaleDiPrima;
};

// An action on `oggetto` (a widget, or an action or shortcut of one) is held back now.
bool azioneFerma(const QObject *oggetto);
// Closing `widget` now would take down what a message is over.
bool chiusuraFerma(const QWidget *widget);

// A box's refusal: `spiega` shows its message once the box has finished with what brought it, and
// from now until the message is answered nothing acts.
void spiegaRifiuto(QWidget *campo, std::function<void()> spiega);

} // namespace ui
