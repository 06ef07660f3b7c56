#pragma once
// What the user does to a control that may not act now (a message holds it back, or the box with
// the keyboard refused what it holds) is held, whatever route it takes: the mouse, a key, click(),
// an assistive tool's press or toggle. A press is judged as it is made; a button still held down
// when a message opens (its click still to come, as it is let go) is held too, even if the message
// has gone by the time it is let go. The handlers connected with collega() do not see it, and a
// check mark it changed is put back once it is over, so that what the control shows is what the
// window holds. The control's other signals go on (its look, the accessibility bridge's notices):
// nothing is muted.
#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

class QAbstractButton;

namespace ui {

// The handlers of `mittente` (the sender of a signal) must not run now: it is a button held, or an
// assistive tool's call is acting on another control while it may not act (LetturaPrimaDelleAzioni;
// a tool acts on a button only by pressing it, judged as every press is). Defined with the reads
// before the actions.
bool azioneTrattenuta(const QObject *mittente);

class PulsantiTrattenuti : public QObject
{
public:
    // The one keeper of the held buttons, the application's, made at its first use.
    static PulsantiTrattenuti &istanza();

    // Follows the check mark and the release of `pulsante`, so that what a hold changed is put back.
    void segui(QAbstractButton *pulsante);
    // A press that may not act: `pulsante` and the buttons whose check it excludes are held until
    // its click is over (at once, or as it is let go).
    void trattieni(QAbstractButton *pulsante);
    // `oggetto` is a button held now.
    static bool trattiene(const QObject *oggetto);
    // Something the user must read first begins (a message, a box's refusal): every button still
    // held down is held.
    static void trattieniClicInArrivo();

private:
    explicit PulsantiTrattenuti(QObject *genitore);

    // A followed button was pressed: its click is to come.
    void premuto();
    // A followed button's mark changed while it is held: it is put back once the hold is over.
    void segnoCambiato();
    // A followed button is up again (its click, if any, under way): once that is over, the hold may end.
    void rilasciato();

    struct Trattenuto {
        QPointer<QAbstractButton> pulsante;
        std::optional<bool> segnoDiPrima;
    };
    Trattenuto *cerca(const QObject *oggetto);
    void aggiungi(QAbstractButton *pulsante);
    void rilasciaAllaFine();
    // Puts the marks back and lets go, once no button held is still down.
    void rilascia();

    std::vector<Trattenuto> m_trattenuti;
    std::vector<QPointer<QAbstractButton>> m_premuti; // pressed, perhaps still down
    bool m_ripristino = false;
    bool m_rilascioInAttesa = false;
};

} // namespace ui
