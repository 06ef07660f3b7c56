#pragma once
// A button acts when the user works it, as a click does, whatever way it is worked:
// - its access key (Alt+letter) clicks it with the key, in the same turn: no
//   click comes later (Qt animates the press for a moment and clicks at its end), to land under a
//   message the key brought, or in another window;
// - in a dialog, Return presses the default button only where the window names one
//   (QPushButton::setDefault); Qt would make the first button of the window's tab order the
//   default of a window that names none, and Return in any box would press it. Return on a
//   button with the keyboard presses that button, as Qt's own does, unless the window took the key
//   itself.
// The buttons of Qt's own dialogs (a message's, a file dialog's), laid out by a QDialogButtonBox,
// keep Qt's default.
// It watches the whole application, so every button has it.
#include <QObject>

class QDialog;
class QKeyEvent;

namespace ui {

class PulsantiDiretti : public QObject
{
public:
    explicit PulsantiDiretti(QObject *genitore);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    static bool invioSulPulsante(QDialog *dialogo, QKeyEvent *tasto);

    QObject *m_tasto; // each button's own filter, for its access key
};

} // namespace ui
