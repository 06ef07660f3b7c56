#pragma once
// A box that reads its text as it is left (a date typed whole, a price written back in its form, a
// discount that takes effect) is read as well before an action that leaves the focus in it: a
// button pressed by its access key, by an assistive tool or by a click that takes no focus, a
// shortcut, a tab, the menu bar. Only the key or the focus change reached the box before, so the
// action used what it held before the typing. The box is sent a LetturaCampo, which
// lasciaIlCampo() counts as leaving it; a box that cannot take what it holds (a date that does not
// exist) says so and the action does not run, as Tab stays on it.
#include "platform/interaction/DialogService.h"

#include <QEvent>
#include <QObject>

#include <memory>
#include <vector>

namespace ui {

class LetturaCampo : public QEvent
{
public:
    LetturaCampo();
    static QEvent::Type tipo();

    // For the box: what it holds is refused, and it has told the user why.
    void rifiuta() { m_rifiutata = true; }
    bool rifiutata() const { return m_rifiutata; }

private:
    bool m_rifiutata = false;
};

// Reads the box that has the keyboard, as when it is left; nothing while a popup of the program
// (the box's own menu or calendar, a menu being chosen from) is open. False when the box refused
// what it holds, or when a message holds back what it would be read for (AzioniFerme); no action
// runs while the read is under way.
bool leggiCampoAttivo();

// An action on `bersaglio` (a control, an action of one) may not run now: a message holds it back
// (AzioniFerme), or the box with the keyboard, read now, refuses what it holds.
bool azioneNegata(const QObject *bersaglio);

// Watches the whole application: every button reads the box as it is pressed (a refused box holds
// the press: PulsantiTrattenuti), and the shortcuts and the presses on the controls that act without
// taking the focus read it before they go on. While a message is on its way or open (AzioniFerme)
// none of them reaches a window below it, nor a key or a click, nor an assistive tool's press or
// toggle, nor the click of a button held down since before it; the window holding what the
// message is over does not close, and while a message is open the program does not quit.
class AzioniFerme;

class LetturaPrimaDelleAzioni : public QObject, private OsservatoreMessaggi
{
public:
    explicit LetturaPrimaDelleAzioni(QObject *genitore);
    ~LetturaPrimaDelleAzioni() override;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // Every message of the program holds back the actions below it while it is open.
    void aperto(QWidget *genitore) override;
    void chiuso() override;

    void pulsantePremuto();

    std::vector<std::unique_ptr<AzioniFerme>> m_messaggiAperti; // the innermost last
};

} // namespace ui
