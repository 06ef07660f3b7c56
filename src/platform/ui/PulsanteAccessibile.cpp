/*
 * Builds the accessibility interface Qt uses for push buttons, check boxes and option buttons.
 * pulsanteAccessibile, installed as a factory, returns a PulsanteAccessibile only for those three
 * class names. Role, name, state and click area are read from the button's current properties on
 * every query. Each action goes through click() or showMenu(), so an assistive tool runs the same
 * connected handlers as a user's click.
 */
#include "platform/ui/PulsanteAccessibile.h"

#include "platform/ui/ControlliFinestra.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace ui {

namespace {

// The style option a check box or an option button paints itself with (its own function, which the
// style's click area needs, is protected: reached through a class of ours that makes it public).
template <class Pulsante>
QStyleOptionButton opzioneDi(const Pulsante *pulsante)
{
    // Aperto only re-exports the protected initStyleOption; the member pointer taken through it is
    // then called on the real button, which is never an Aperto.
    struct Aperto : Pulsante {
        using Pulsante::initStyleOption;
    };
    QStyleOptionButton opzione;
    (pulsante->*(&Aperto::initStyleOption))(&opzione);
    return opzione;
}

class PulsanteAccessibile : public QAccessibleWidget
{
public:
    explicit PulsanteAccessibile(QAbstractButton *pulsante) : QAccessibleWidget(pulsante)
    {
        // A checkable button reports toggled(bool) as its controlling signal, any other button
        // clicked().
        addControllingSignal(pulsante->isCheckable() ? QStringLiteral("toggled(bool)") : QStringLiteral("clicked()"));
    }

    QAccessible::Role role() const override
    {
        // A push button with a menu is ButtonMenu even when checkable; otherwise checkability
        // picks Button, and autoExclusive separates an option button from a check box.
        if (const QPushButton *comando = pulsanteDiComando(); comando && comando->menu())
            return QAccessible::ButtonMenu;
        if (!pulsante()->isCheckable())
            return QAccessible::Button;
        return pulsante()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    }

    QString text(QAccessible::Text tipo) const override
    {
        QString testo;
        if (tipo == QAccessible::Name) {
            testo = widget()->accessibleName();
            if (testo.isEmpty())
                testo = pulsante()->text();
        } else if (tipo == QAccessible::Accelerator) {
            const QPushButton *comando = pulsanteDiComando();
            // The default push button announces Enter; any other button announces its mnemonic,
            // e.g. text "&Salva" gives Alt+S, and a text with no ampersand gives an empty
            // sequence.
            testo = comando && comando->isDefault() ? QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)
                                                    : QKeySequence::mnemonic(pulsante()->text()).toString(QKeySequence::NativeText);
        }
        // An empty result, including every other text kind, falls back to Qt's; every result then
        // passes through senzaTastoDiAccesso.
        if (testo.isEmpty())
            testo = QAccessibleWidget::text(tipo);
        return senzaTastoDiAccesso(testo);
    }

    QAccessible::State state() const override
    {
        QAccessible::State stato = QAccessibleWidget::state();
        stato.checkable = pulsante()->isCheckable();
        stato.checked = pulsante()->isChecked();
        // Only a QCheckBox can report the mixed state; the base state is kept and only the button
        // flags are overwritten.
        if (const auto *casella = qobject_cast<const QCheckBox *>(pulsante()))
            stato.checkStateMixed = casella->checkState() == Qt::PartiallyChecked;
        stato.pressed = pulsante()->isDown();
        if (const QPushButton *comando = pulsanteDiComando()) {
            stato.defaultButton = comando->isDefault();
            stato.hasPopup = comando->menu() != nullptr;
        }
        return stato;
    }

    // Where a click works it: the mark and its caption, not the whole width of the control.
    QRect rect() const override
    {
        const QAbstractButton *b = pulsante();
        const QPoint origine = b->mapToGlobal(QPoint(0, 0));
        // The click rect is in widget coordinates, so it is shifted by the widget's global origin;
        // a push button keeps Qt's whole-widget rect.
        if (const auto *casella = qobject_cast<const QCheckBox *>(b)) {
            const QStyleOptionButton opzione = opzioneDi(casella);
            return b->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &opzione, b).translated(origine);
        }
        if (const auto *opzioneRadio = qobject_cast<const QRadioButton *>(b)) {
            const QStyleOptionButton opzione = opzioneDi(opzioneRadio);
            return b->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &opzione, b).translated(origine);
        }
        return QAccessibleWidget::rect();
    }

    QStringList actionNames() const override
    {
        QStringList azioni;
        // A disabled button offers only the base actions; doAction likewise does nothing for it.
        if (widget()->isEnabled()) {
            if (role() == QAccessible::ButtonMenu)
                azioni << showMenuAction();
            else
                azioni << (pulsante()->isCheckable() ? toggleAction() : pressAction());
        }
        return azioni + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &azione) override
    {
        if (!widget()->isEnabled())
            return;
        if (azione == pressAction() || azione == toggleAction()) {
            // On a button with a menu, press and toggle open the menu instead of clicking,
            // matching its ButtonMenu role.
            if (QPushButton *comando = pulsanteDiComando(); comando && comando->menu())
                comando->showMenu();
            else
                pulsante()->click();
        } else if (azione == showMenuAction()) {
            if (QPushButton *comando = pulsanteDiComando())
                comando->showMenu();
        } else {
            QAccessibleWidget::doAction(azione);
        }
    }

    QStringList keyBindingsForAction(const QString &azione) const override
    {
        if (azione == pressAction() || azione == toggleAction()) {
            // Only press and toggle carry the mnemonic; a text with no access key falls back to
            // Qt's bindings.
            const QKeySequence tasto = QKeySequence::mnemonic(pulsante()->text());
            if (!tasto.isEmpty())
                return {tasto.toString(QKeySequence::NativeText)};
        }
        return QAccessibleWidget::keyBindingsForAction(azione);
    }

private:
    QAbstractButton *pulsante() const { return static_cast<QAbstractButton *>(widget()); }
    QPushButton *pulsanteDiComando() const { return qobject_cast<QPushButton *>(widget()); }
};

} // namespace

QAccessibleInterface *pulsanteAccessibile(const QString &classe, QObject *oggetto)
{
    // The class name picks the case, and the object must also be a QAbstractButton; returning null
    // leaves Qt to look elsewhere.
    if (classe != QLatin1String("QPushButton") && classe != QLatin1String("QCheckBox") &&
        classe != QLatin1String("QRadioButton"))
        return nullptr;
    auto *pulsante = qobject_cast<QAbstractButton *>(oggetto);
    return pulsante ? new PulsanteAccessibile(pulsante) : nullptr;
}

} // namespace ui
