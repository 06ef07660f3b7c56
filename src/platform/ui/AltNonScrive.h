#pragma once
// Alt with a letter is an access key, never typing: when no control of the window answers it, the
// box with the keyboard is left as it was (Qt would put the letter in it, as no other desktop
// does). AltGr, which types the characters of many keyboards, is not Alt and is left alone. It
// watches the whole application, so every box of every window has it.
#include <QObject>

namespace ui {

class AltNonScrive : public QObject
{
    Q_OBJECT
public:
    explicit AltNonScrive(QObject *genitore);

protected:
    // Sees every widget polished, and gives each box the filter below.
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void segui(QObject *widget);

    // On each box itself, so that it judges a key press after the application's own filters: the
    // access keys of the child windows and the menus have had it by then.
    QObject *m_sulleCaselle;
};

} // namespace ui
