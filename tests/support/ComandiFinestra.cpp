/*
 * Drives a window's widgets the way the user does. Each action goes through clicks and key presses
 * from GestiUtente and TastiDiModifica, never through setters, so the controls' own handlers run.
 * Controls are looked up by object name and class, and a missing one ends the run with qFatal. The
 * same happens for a disabled box, a menu that did not open, or a list that did not open or close.
 */
#include "ComandiFinestra.h"

#include "GestiUtente.h"
#include "TastiDiModifica.h"

#include "core/FiltroTastiCampo.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace testsupport {

// findChildren searches the whole tree below the window. The first match of the name whose class,
// or a base class, is `classe` wins.
QWidget *trovaControllo(const QWidget *finestra, const QString &nome, const QMetaObject &classe)
{
    for (QWidget *trovato : finestra->findChildren<QWidget *>(nome)) {
        if (classe.cast(trovato))
            return trovato;
    }
    qFatal("no %s named %s", classe.className(), qPrintable(nome));
}

QLineEdit *casella(const QWidget *finestra, const QString &nome)
{
    return controllo<QLineEdit>(finestra, nome);
}

namespace {
void deveAccettareTasti(const QWidget *campo)
{
    if (!campo->isEnabled())
        qFatal("%s is disabled: the user could not type in it", qPrintable(campo->objectName()));
}
} // namespace

void digita(QWidget *campo, const QString &testo)
{
    deveAccettareTasti(campo);
    // The key presses go to the widget that tastieraSu returns for `campo`.
    testsupport::digita(testo, tastieraSu(campo));
}

void scrivi(QWidget *campo, const QString &testo)
{
    deveAccettareTasti(campo);
    if (auto *casella = qobject_cast<QLineEdit *>(campo))
        casella->selectAll();
    else if (auto *note = qobject_cast<QPlainTextEdit *>(campo))
        note->selectAll();
    else
        qFatal("%s is not a box to write in", qPrintable(campo->objectName()));
    // With all of the text selected, one Delete empties the box before the new text is typed.
    premiCanc(campo); // as X11 sends it, with its "\x7f"
    digita(campo, testo);
}

void scrivi(const QWidget *finestra, const QString &nome, const QString &testo)
{
    scrivi(controllo(finestra, nome), testo);
}

void incollaTesto(QWidget *campo, const QString &testo)
{
    deveAccettareTasti(campo);
    QGuiApplication::clipboard()->setText(testo);
    testsupport::premi(QKeyCombination(Qt::ControlModifier, Qt::Key_V), tastieraSu(campo));
}

QString incollaDalMenu(QLineEdit *campo, const QString &testo)
{
    deveAccettareTasti(campo);
    // tastieraSu runs before the clipboard is set and the menu is opened.
    tastieraSu(campo);
    QGuiApplication::clipboard()->setText(testo);
    // The right click at (2, 2) lands just inside the box's top-left corner, where it opens the
    // box's own context menu.
    clic(campo, QPoint(2, 2), {}, Qt::RightButton);
    auto *aperto = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!aperto)
        qFatal("%s opened no menu", qPrintable(campo->objectName()));
    // The text is read while the menu is still open and before Paste is chosen, so a test can
    // check that opening the menu alone left the text alone.
    const QString conIlMenu = campo->text();
    QAction *incolla = FiltroTastiCampo::azioneIncolla(aperto);
    if (!incolla)
        qFatal("the menu of %s has no Paste", qPrintable(campo->objectName()));
    clic(aperto, aperto->actionGeometry(incolla).center());
    return conIlMenu;
}

void premi(const QWidget *finestra, const QString &nome)
{
    clic(controllo<QPushButton>(finestra, nome));
}

void clicSullaRiga(QAbstractItemView *vista, int riga)
{
    // The click goes to the viewport, because visualRect gives coordinates within it.
    const QRect cella = vista->visualRect(vista->model()->index(riga, 0));
    clic(vista->viewport(), cella.center());
}

void clicSulSegno(QAbstractButton *pulsante)
{
    // Six pixels from the left edge, at mid-height, lands on the mark drawn at the start of the
    // button.
    clic(pulsante, QPoint(6, pulsante->height() / 2));
}

void scegliNellElenco(QComboBox *combo, int voce, bool conIlMouse)
{
    QAbstractItemView *elenco = combo->view();
    // Each wait polls until the list's visibility matches `aperto`, and ends the run if it never
    // does.
    const auto attendiElenco = [combo, elenco](bool aperto) {
        if (!QTest::qWaitFor([elenco, aperto] { return elenco->isVisible() == aperto; }))
            qFatal("The list of %s did not %s", qPrintable(combo->objectName()), aperto ? "open" : "close");
    };
    if (conIlMouse) {
        clic(combo);
        attendiElenco(true);
        // The item under the pointer is the open list's current: clic moves the pointer there first.
        clic(elenco->viewport(), elenco->visualRect(combo->model()->index(voce, 0)).center());
    } else {
        premi(Qt::Key_F4, tastieraSu(combo));
        attendiElenco(true);
        // The open list has the keyboard.
        premi(Qt::Key_Home);
        // Home starts from the first item, so for voce 2 the keys are Home, Down, Down and Return,
        // which choose the third item.
        for (int i = 0; i < voce; ++i)
            premi(Qt::Key_Down);
        premi(Qt::Key_Return);
    }
    // The choice only counts as made once the popup has closed again.
    attendiElenco(false);
}

} // namespace testsupport
