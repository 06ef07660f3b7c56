#pragma once
// Windows inside their screen's available area, frame and title bar included. Qt places a window
// before the window manager has framed it, so a window centred on a small screen could open with
// its title bar above the screen, where it can be neither read nor moved.
#include <QObject>

class QWidget;

namespace ui {

// Watches every window of the program (dialogs, previews, message boxes; not the main window, which
// opens maximised, nor menus and tips): when one shows, and again once it is on the screen with its frame, a frame that
// reaches outside the available area brings the window in. Installed on the application.
class FinestreNelloSchermo : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
};

// Moves a top-level window so that its frame lies within its screen's available area (and the main
// window, where the user has put it past that area); a window
// larger than the area is first made as small as the area lets it be, down to its least size.
// A maximised, full-screen or minimised window, and the main window, are left as they are.
void portaNelloSchermo(QWidget *finestra);

// Places a top-level window with its frame centred over `richiedente` (the window, or a control
// of it, that asked for it), within the screen's available area.
void centraSopra(QWidget *finestra, const QWidget *richiedente);

} // namespace ui
