#include "platform/ui/PulsantiDiretti.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcutEvent>

namespace ui {

namespace {

// Each button's own filter: it comes after the application's (LetturaPrimaDelleAzioni holds the
// keys and the access keys that may not act), right before the button itself.
class AzioneDelPulsante : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        auto *pulsante = static_cast<QAbstractButton *>(oggetto);
        if (evento->type() == QEvent::Shortcut)
            return tastoDiAccesso(pulsante, static_cast<QShortcutEvent *>(evento));
        if (evento->type() == QEvent::KeyPress)
            return invio(pulsante, static_cast<QKeyEvent *>(evento));
        return false;
    }

private:
    // Clicked with the key, as a click does: the keyboard goes to it, then it clicks. A key shared
    // by several controls only moves the keyboard, as Qt does.
    static bool tastoDiAccesso(QAbstractButton *pulsante, const QShortcutEvent *tasto)
    {
        if (tasto->isAmbiguous())
            return false;
        if (pulsante->isDown())
            return true; // already held down: it clicks as it is let go
        if (pulsante->focusPolicy() & Qt::TabFocus)
            pulsante->setFocus(Qt::ShortcutFocusReason);
        pulsante->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        pulsante->click();
        return true;
    }

    // Return on a button with the keyboard that is no default of its dialog presses it: no other
    // button of the window takes the key instead.
    static bool invio(QAbstractButton *pulsante, const QKeyEvent *tasto)
    {
        const bool conInvio = (tasto->key() == Qt::Key_Return && tasto->modifiers() == Qt::NoModifier) ||
                              (tasto->key() == Qt::Key_Enter && (tasto->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
        auto *comando = qobject_cast<QPushButton *>(pulsante);
        if (!conInvio || tasto->isAutoRepeat() || !comando || comando->autoDefault() || comando->isDefault() ||
            !qobject_cast<QDialog *>(comando->window()))
            return false;
        comando->click();
        return true;
    }
};

// A push button of one of the program's dialogs, not laid out by Qt's own box of buttons.
QPushButton *pulsanteDiDialogo(QObject *oggetto)
{
    auto *comando = qobject_cast<QPushButton *>(oggetto);
    if (!comando || !qobject_cast<QDialog *>(comando->window()))
        return nullptr;
    for (QWidget *w = comando->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QDialogButtonBox *>(w))
            return nullptr;
    return comando;
}

} // namespace

PulsantiDiretti::PulsantiDiretti(QObject *genitore) : QObject(genitore), m_azione(new AzioneDelPulsante(this))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool PulsantiDiretti::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Polished as its window first shows, before a dialog picks its default.
    if (evento->type() != QEvent::Polish || !qobject_cast<QAbstractButton *>(oggetto))
        return false;
    oggetto->installEventFilter(m_azione);
    // Default only where the window names it: one that names none has none.
    if (QPushButton *comando = pulsanteDiDialogo(oggetto); comando && !comando->isDefault())
        comando->setAutoDefault(false);
    return false;
}

} // namespace ui
