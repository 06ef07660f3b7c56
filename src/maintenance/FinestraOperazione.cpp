/*
 * Gives the backup and restore windows their shared behaviour. On its first show, showEvent
 * installs the window as event filter on every child then present and moves the window, or its MDI
 * frame, to the origin. Esc, caught by the filter or by keyPressEvent, goes to Form_KeyDown, which
 * closes only when no operation runs. esegui sets m_inCorso and disables the given controls for
 * the operation's run, and closeEvent refuses to close while it holds.
 */
#include "maintenance/FinestraOperazione.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QKeyEvent>

FinestraOperazione::FinestraOperazione(QWidget *genitore) : QWidget(genitore) {}

bool FinestraOperazione::eventFilter(QObject *oggetto, QEvent *evento)
{
    // The window sees Esc before its controls do.
    if (evento->type() == QEvent::KeyPress) {
        auto *tasto = static_cast<QKeyEvent *>(evento);
        if (tasto->key() == Qt::Key_Escape && tasto->modifiers() == Qt::NoModifier) {
            Form_KeyDown(Qt::Key_Escape);
            // Consumed even when Form_KeyDown does nothing, so a control never acts on Esc as
            // well.
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

void FinestraOperazione::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier)
        Form_KeyDown(Qt::Key_Escape);
    else
        QWidget::keyPressEvent(evento);
}

void FinestraOperazione::Form_KeyDown(int tasto)
{
    if (tasto == Qt::Key_Escape && !m_inCorso)
        close();
}

void FinestraOperazione::esegui(const QList<QWidget *> &controlli, const std::function<void()> &operazione)
{
    m_inCorso = true;
    for (QWidget *controllo : controlli)
        controllo->setEnabled(false);
    // The destructor clears the flag and re-enables the controls even when operazione throws. The
    // reference stays valid because the caller's list outlives this call.
    struct Fine
    {
        FinestraOperazione *finestra;
        const QList<QWidget *> &controlli;
        ~Fine()
        {
            finestra->m_inCorso = false;
            for (QWidget *controllo : controlli)
                controllo->setEnabled(true);
        }
    } fine{this, controlli};
    operazione();
}

void FinestraOperazione::lasciaDipingere()
{
    // The controls shown for the operation are laid out first; a layout runs nothing of the program.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    repaint();
}

void FinestraOperazione::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    if (m_posizionata)
        return;
    m_posizionata = true;
    // Only children existing at first show get the filter; widgets added later do not see Esc
    // intercepted.
    for (QWidget *controllo : findChildren<QWidget *>())
        controllo->installEventFilter(this);
    if (auto *cornice = qobject_cast<QMdiSubWindow *>(parentWidget()))
        cornice->move(0, 0);
    else if (isWindow())
        move(0, 0);
}

void FinestraOperazione::closeEvent(QCloseEvent *evento)
{
    if (m_inCorso) {
        evento->ignore();
        return;
    }
    QWidget::closeEvent(evento);
}
