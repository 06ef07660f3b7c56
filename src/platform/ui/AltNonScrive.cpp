/*
 * Keeps Alt+key presses from typing into text boxes. The application-wide filter sees each widget
 * as it is polished and gives every line edit, text edit or spin box a second filter of its own.
 * That filter swallows a key press that carries Alt without Ctrl and would type.
 */
#include "platform/ui/AltNonScrive.h"

#include "platform/ui/TastoDigitato.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ui {

namespace {

bool casellaDiTesto(const QObject *oggetto)
{
    return qobject_cast<const QLineEdit *>(oggetto) || qobject_cast<const QPlainTextEdit *>(oggetto) ||
           qobject_cast<const QTextEdit *>(oggetto) || qobject_cast<const QAbstractSpinBox *>(oggetto);
}

class TastiAltScartati : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto &tasto = *static_cast<const QKeyEvent *>(evento);
        const Qt::KeyboardModifiers modificatori = tasto.modifiers();
        // Ctrl with Alt is AltGr on some keyboards: it types.
        return (modificatori & Qt::AltModifier) && !(modificatori & Qt::ControlModifier) && tastoDigitato(tasto);
    }
};

} // namespace

AltNonScrive::AltNonScrive(QObject *genitore) : QObject(genitore), m_sulleCaselle(new TastiAltScartati(this))
{
    // Polish events only reach widgets polished from now on, so widgets that already exist are
    // walked once here.
    qApp->installEventFilter(this);
    for (QWidget *widget : QApplication::allWidgets())
        segui(widget);
}

void AltNonScrive::segui(QObject *widget)
{
    if (casellaDiTesto(widget)) {
        // Removing before installing means a box polished again still holds the filter only once.
        widget->removeEventFilter(m_sulleCaselle);
        widget->installEventFilter(m_sulleCaselle);
    }
}

bool AltNonScrive::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::Polish)
        segui(oggetto);
    // Returning false lets Polish and every other event go on unchanged.
    return false;
}

} // namespace ui
