#pragma once
// When a window that came over the others goes (a message box, a file dialog, a modal dialog, a
// print preview), the window it came over is active again with the keyboard on the control that
// had it, an MDI child staying the active child. Left to the platform, the activation goes to
// whatever window it picks, and a main window whose control lost the keyboard meanwhile hands it to
// the first control of its focus chain: another child window then comes to the front and takes the
// keys meant for the one the user was in. It watches the whole application, so every window has it.
#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

namespace ui {

class RitornoAttivazione : public QObject
{
    Q_OBJECT
public:
    explicit RitornoAttivazione(QObject *genitore);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // Where the user was when a window became active.
    struct Provenienza {
        QPointer<QWidget> finestra;
        QPointer<QWidget> fuoco;
    };

    void attivata(QWidget *finestra);
    void nascosta(QWidget *finestra);
    void restituisci(const Provenienza &provenienza);

    QPointer<QWidget> m_attiva;        // the window active last
    QPointer<QWidget> m_ultimaMostrata; // the window shown last
    QHash<QObject *, Provenienza> m_provenienze;
};

} // namespace ui
