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
// access keys that may not act), right before the button itself.
class TastoDelPulsante : public QObject
{
public:
    using QObject::QObject;

protected:
    // Clicked with its key, as a click does: the keyboard goes to it, then it clicks. A key shared by
    // several controls only moves the keyboard, as Qt does.
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() != QEvent::Shortcut || static_cast<QShortcutEvent *>(evento)->isAmbiguous())
            return false;
        auto *pulsante = static_cast<QAbstractButton *>(oggetto);
        if (pulsante->isDown())
            return true; // already held down: it clicks as it is let go
        if (pulsante->focusPolicy() & Qt::TabFocus)
            pulsante->setFocus(Qt::ShortcutFocusReason);
        pulsante->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        pulsante->click();
        return true;
    }
};

bool eInvio(const QKeyEvent *tasto)
{
    return (tasto->key() == Qt::Key_Return && tasto->modifiers() == Qt::NoModifier) ||
           (tasto->key() == Qt::Key_Enter && (tasto->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
}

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

PulsantiDiretti::PulsantiDiretti(QObject *genitore) : QObject(genitore), m_tasto(new TastoDelPulsante(this))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool PulsantiDiretti::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress && qobject_cast<QDialog *>(oggetto))
        return invioSulPulsante(static_cast<QDialog *>(oggetto), static_cast<QKeyEvent *>(evento));
    // Polished as its window first shows, before a dialog picks its default.
    if (evento->type() != QEvent::Polish || !qobject_cast<QAbstractButton *>(oggetto))
        return false;
    oggetto->installEventFilter(m_tasto);
    // Default only where the window names it: one that names none has none.
    if (QPushButton *comando = pulsanteDiDialogo(oggetto); comando && !comando->isDefault())
        comando->setAutoDefault(false);
    return false;
}

// Return that no control of the dialog took, on a button with the keyboard that is no default:
// that button is pressed, not the dialog's default.
bool PulsantiDiretti::invioSulPulsante(QDialog *dialogo, QKeyEvent *tasto)
{
    auto *comando = qobject_cast<QPushButton *>(QApplication::focusWidget());
    if (!eInvio(tasto) || tasto->isAutoRepeat() || !comando || comando->window() != dialogo || comando->autoDefault() ||
        comando->isDefault() || !comando->isEnabled())
        return false;
    comando->click();
    return true;
}

} // namespace ui
