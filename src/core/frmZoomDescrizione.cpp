/*
 * A modal editor for another widget's text. The caller's text is copied into a fixed-pitch box on
 * the first show, and LimitaCaratteri then caps new input at 250 characters. "&Ok" copies the text
 * back. The two helpers read and write the common Qt text widgets, falling back to a "text"
 * property. Key handling sends Enter and Esc to the Ok button, and Ctrl+Enter inserts a newline.
 */
#include "core/frmZoomDescrizione.h"

#include "core/FunzioniFinestra.h"
#include "platform/ui/CarattereFisso.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int LunghezzaMassima = 250;

QString testoDi(const QWidget *ctl)
{
    if (auto *riga = qobject_cast<const QLineEdit *>(ctl))
        return riga->text();
    if (auto *testo = qobject_cast<const QPlainTextEdit *>(ctl))
        return testo->toPlainText();
    if (auto *ricco = qobject_cast<const QTextEdit *>(ctl))
        return ricco->toPlainText();
    if (auto *combo = qobject_cast<const QComboBox *>(ctl))
        return combo->currentText();
    // A widget without a "text" property yields an invalid QVariant, so its text reads as empty.
    return ctl->property("text").toString();
}

void impostaTesto(QWidget *ctl, const QString &valore)
{
    if (auto *riga = qobject_cast<QLineEdit *>(ctl))
        riga->setText(valore);
    else if (auto *testo = qobject_cast<QPlainTextEdit *>(ctl))
        testo->setPlainText(valore);
    else if (auto *ricco = qobject_cast<QTextEdit *>(ctl))
        ricco->setPlainText(valore);
    else if (auto *combo = qobject_cast<QComboBox *>(ctl))
        combo->setCurrentText(valore);
    else
        ctl->setProperty("text", valore);
}

} // namespace

frmZoomDescrizione::frmZoomDescrizione(QWidget *genitore) : QDialog(genitore)
{
    setObjectName(QStringLiteral("frmZoomDescrizione"));
    setWindowTitle(QStringLiteral("Descrizione"));
    setModal(true);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With this, Tab moves focus to "&Ok" instead of inserting a tab character.
    Text1->setTabChangesFocus(true);
    QFont carattere(QStringLiteral("Courier New"), 10);
    carattere.setStyleHint(QFont::TypeWriter);
    Text1->setFont(ui::carattereAPassoFisso(carattere));
    // The filter sees Enter before the edit box does, which would otherwise insert a newline
    // itself.
    Text1->installEventFilter(this);

    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    ui::collega(cmdOk, &QPushButton::clicked, this, &frmZoomDescrizione::cmdOk_Click, QStringLiteral("cmdOk_Click"));

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(cmdOk);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Text1);
    layout->addLayout(pulsanti);
    setTabOrder(Text1, cmdOk);
    resize(ui::dimensioneTwip(7200, 3600));
}

void frmZoomDescrizione::Form_Load()
{
    // m_chiamante is a QPointer, so a caller widget destroyed meanwhile reads as null: the box
    // stays empty and "&Ok" writes nothing back.
    if (m_chiamante)
        Text1->setPlainText(testoDi(m_chiamante));
    // After the caller's text is in: a longer description stays whole.
    modMain::LimitaCaratteri(Text1, LunghezzaMassima);
}

void frmZoomDescrizione::showEvent(QShowEvent *evento)
{
    // Loading on the first show picks up a caller set after construction, and showing the window
    // again keeps the user's edit in place.
    if (!m_caricato) {
        m_caricato = true;
        Form_Load();
    }
    QDialog::showEvent(evento);
}

void frmZoomDescrizione::cmdOk_Click()
{
    if (m_chiamante)
        impostaTesto(m_chiamante, Text1->toPlainText());
    accept();
}

void frmZoomDescrizione::keyPressEvent(QKeyEvent *evento)
{
    // Esc is also "&Ok": the edit is kept. Only the close box leaves the caller's text alone.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        // Esc clicks the button, so it takes the same handled path as "&Ok" and also copies the
        // text back.
        cmdOk->click();
        return;
    }
    QDialog::keyPressEvent(evento);
}

bool frmZoomDescrizione::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == Text1 && evento->type() == QEvent::KeyPress) {
        auto *tasto = static_cast<QKeyEvent *>(evento);
        if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
            // Any combination that includes Ctrl inserts a newline; Enter with Shift alone, or
            // with no modifier, goes to "&Ok".
            if (tasto->modifiers() & Qt::ControlModifier)
                Text1->insertPlainText(QStringLiteral("\n"));
            else
                cmdOk->click();
            // Both cases swallow the key so the box never adds a newline of its own.
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}
