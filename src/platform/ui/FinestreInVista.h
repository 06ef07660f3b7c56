#pragma once
// The windows of the program stay in sight.
// - A window of the program's own outside the main window's area (a print preview, a free window,
//   the splash) is given, as it shows, to the window it serves: the window that blocks the program
//   when one does, else the main window. The window system keeps a window above the window it is
//   given to (transient for it), so that a click there, to read or to type, never buries it out of
//   sight; it minimises it along with that window. Qt tells X11 whose a window is only for a window
//   of the dialog type, which such a window therefore is (`TipoFinestraLibera`).
// - While a window blocks the program (a message, a file dialog, a modal window) no window of the
//   program stays minimised: the window manager minimises a window with the windows given to it,
//   and a blocking window minimised, or one left over a window minimised, would leave a program that
//   takes no input with nothing in sight to answer.
// It watches the whole application, so every window has it.
#include <QObject>

class QWidget;

namespace ui {

// A free window of the program: the type the window system keeps above the window it is given to,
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
    static void affida(QWidget *finestra);
    void riportaInVista(QWidget *finestra);
};

} // namespace ui
