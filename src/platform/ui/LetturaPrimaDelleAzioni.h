#pragma once
// A box that reads its text as it is left (a date typed whole, a price written back in its form, a
// discount that takes effect) is read as well before an action that leaves the focus in it: a
// button pressed by its access key, by an assistive tool or by a click that takes no focus, a
// shortcut, a tab, the menu bar. Only the key or the focus change reached the box before, so the
// action used what it held before the typing. The box is sent a LetturaCampo, which
// lasciaIlCampo() counts as leaving it; a box that cannot take what it holds (a date that does not
// exist) says so and the action does not run, as Tab stays on it.
#include <QAbstractButton>
#include <QEvent>
#include <QObject>
#include <QPointer>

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
// what it holds.
bool leggiCampoAttivo();

// Watches the whole application: every button reads the box as it is pressed (a refused box drops
// the click that follows), and the shortcuts and the presses on the controls that act without
// taking the focus read it before they go on.
class LetturaPrimaDelleAzioni : public QObject
{
public:
    explicit LetturaPrimaDelleAzioni(QObject *genitore);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void pulsantePremuto();
    // Lets the stopped button's signals go once its click is over.
    void liberaDopoIlClic();

    QPointer<QAbstractButton> m_fermato; // pressed while the box refused: its click is dropped
};

} // namespace ui
