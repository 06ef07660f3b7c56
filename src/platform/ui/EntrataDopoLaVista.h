#pragma once
// A box the program shows the user (a message, a question, a file dialog) is answered only by what
// the user gave once it was on screen. Dropped before they reach it:
// - any key or click that comes before the box is on screen (exposed);
// - a key typed before the box could be seen and answered, on the window system's clock, that
//   comes after it is on screen: the window system hands a key to the window that has the keyboard
//   when the program reads it, so a key typed ahead (Return right after Alt+E) could reach the box
//   that key brought. On X11 that moment is the server's time once the box is exposed, plus a frame
//   of the screen (its picture reaching the monitor) and the quickest a person reacts (100 ms):
//   a key given sooner cannot answer what the user has not yet seen;
// - the repeats and the release of a key held down since before: only a key pressed in the box
//   goes on into it.
// One rule for every box of the dialog service, whatever its window.
#include <QObject>
#include <QPointer>
#include <QHash>
#include <QSet>

#include <optional>

class QWidget;

namespace ui {

class EntrataDopoLaVista : public QObject
{
public:
    // For `finestra` (the box, before it shows), as long as this lives.
    explicit EntrataDopoLaVista(QWidget *finestra);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    bool perLaFinestra(QObject *oggetto) const;
    bool daScartare(QEvent *evento);

    QPointer<QWidget> m_finestra;
    std::optional<quint32> m_inVista; // from when it may be answered, on the window system's clock
    QSet<int> m_tastiPremuti;                // keys pressed since then, which it takes until let go
    QHash<int, quint32> m_rilasciDeiTenuti; // when a key held since before was last let go
};

} // namespace ui
