#pragma once
// The windows stay in sight, and the program answers whatever the user does to them.
// - A window of the program's own outside the main window's area (a print preview, a free window,
//   the splash) gets its owner once, as it first shows: the window it was opened from (the window
//   that blocks the program, whose code opened it), else the main window; never a window it owns,
//   or whose dialogs it owns (a loop of owners hangs every look up the chain, as Qt takes on each
//   click). Shown again, restored or brought forward, it keeps that owner; one whose owner goes
//   has none. The owner, not the window blocking the program, is what Qt blocks it by: a preview
//   opened over a modal window is not blocked by it, and does not block it either.
// - The window system is told such a window belongs to the program as a whole (transient for its
//   group, as Qt tells it of a window of the dialog type with no owner): it keeps the window above
//   the program's other windows, so that a click there never buries it, and minimises it alone.
//   Told it belonged to one window, it would minimise that window (the main window, with every
//   other) along with it. Such a window is therefore of the dialog type (`TipoFinestraLibera`).
// - While a window blocks the program (a message, a file dialog, a modal window) no window of the
//   program stays minimised: the window manager minimises a window with the windows given to it,
//   and a blocking window minimised, or one left over a window minimised, would leave a program that
//   takes no input with nothing in sight to answer.
// It watches the whole application, so every window has it.
#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace ui {

// A free window of the program: the type the window system keeps above the program's windows,
// with the buttons of a window of its own.
inline constexpr Qt::WindowFlags TipoFinestraLibera = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

class FinestreInVista : public QObject
{
    Q_OBJECT
public:
    explicit FinestreInVista(QObject *genitore);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void mostrata(QWidget *finestra);
    void riportaInVista(QWidget *finestra);

    // The owner each window got as it first showed (null once that window has gone).
    QHash<const QWidget *, QPointer<QWindow>> m_proprietari;
};

} // namespace ui
