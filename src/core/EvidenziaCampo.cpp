#include "core/EvidenziaCampo.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace modMain {

namespace {

const char *const ProprietaEvidenzia = "evidenziaCampo";
// The longest text of any field of the program is shorter.
constexpr int LunghezzaSelezione = 1000;

bool campoDiTesto(const QWidget *ctl)
{
    return qobject_cast<const QLineEdit *>(ctl) || qobject_cast<const QAbstractSpinBox *>(ctl) ||
           qobject_cast<const QPlainTextEdit *>(ctl) || qobject_cast<const QTextEdit *>(ctl);
}

void coloraSfondo(QWidget *ctl, const QColor &colore)
{
    QPalette tavolozza = ctl->palette();
    if (campoDiTesto(ctl)) {
        tavolozza.setColor(QPalette::Base, colore);
    } else if (qobject_cast<QComboBox *>(ctl)) {
        tavolozza.setColor(QPalette::Base, colore);
        tavolozza.setColor(QPalette::Button, colore);
    } else {
        tavolozza.setColor(QPalette::Window, colore);
        ctl->setAutoFillBackground(true);
    }
    ctl->setPalette(tavolozza);
}

void selezionaTesto(QWidget *ctl)
{
    if (auto *combo = qobject_cast<QComboBox *>(ctl))
        ctl = combo->lineEdit(); // none when the combo is not editable
    if (auto *riga = qobject_cast<QLineEdit *>(ctl)) {
        riga->setSelection(0, LunghezzaSelezione);
    } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(ctl)) {
        spin->selectAll();
    } else if (auto *testo = qobject_cast<QPlainTextEdit *>(ctl)) {
        QTextCursor cursore = testo->textCursor();
        cursore.setPosition(0);
        cursore.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, LunghezzaSelezione);
        testo->setTextCursor(cursore);
    } else if (auto *ricco = qobject_cast<QTextEdit *>(ctl)) {
        QTextCursor cursore = ricco->textCursor();
        cursore.setPosition(0);
        cursore.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, LunghezzaSelezione);
        ricco->setTextCursor(cursore);
    }
}

// The field a focus change is about: the box of a spin or combo box is the box itself.
QWidget *campoDi(QWidget *widget)
{
    while (widget && widget->parentWidget() &&
           (qobject_cast<QAbstractSpinBox *>(widget->parentWidget()) || qobject_cast<QComboBox *>(widget->parentWidget())))
        widget = widget->parentWidget();
    return widget;
}

bool inTendina(const QWidget *widget)
{
    return widget->window()->windowType() == Qt::Popup;
}

} // namespace

void EvidenziaCampo(QWidget *ctl, bool InFocus)
{
    if (!ctl)
        return;
    coloraSfondo(ctl, InFocus ? ColoreCampoAttivo : ColoreCampoNormale);
    if (InFocus)
        selezionaTesto(ctl);
}

bool CampoDaEvidenziare(const QWidget *ctl)
{
    for (const QWidget *w = ctl; w; w = w->parentWidget()) {
        const QVariant scelta = w->property(ProprietaEvidenzia);
        if (scelta.isValid())
            return scelta.toBool();
        if (w != ctl && qobject_cast<const QAbstractItemView *>(w))
            return false; // the editor of a grid cell is part of the grid, not a field
    }
    return campoDiTesto(ctl) || qobject_cast<const QComboBox *>(ctl) || qobject_cast<const QCheckBox *>(ctl);
}

void AttivaEvidenziaCampo()
{
    static QPointer<QObject> gancio;
    if (gancio || !qApp)
        return;
    gancio = new QObject(qApp);
    gancio->setObjectName(QStringLiteral("EvidenziaCampo"));
    QObject::connect(qApp, &QApplication::focusChanged, gancio, [](QWidget *vecchio, QWidget *nuovo) {
        static QPointer<QWidget> evidenziato;
        vecchio = campoDi(vecchio);
        nuovo = campoDi(nuovo);
        // Switching to another program or opening a drop-down list does not leave the field, and
        // coming back from there must not select its text again.
        if (vecchio == nuovo || !nuovo || inTendina(nuovo))
            return;
        if (nuovo == evidenziato && (!vecchio || inTendina(vecchio)))
            return;
        if (vecchio && CampoDaEvidenziare(vecchio)) {
            EvidenziaCampo(vecchio, false);
            if (vecchio == evidenziato)
                evidenziato = nullptr;
        }
        if (CampoDaEvidenziare(nuovo)) {
            EvidenziaCampo(nuovo, true);
            evidenziato = nuovo;
        }
    });
}

} // namespace modMain
