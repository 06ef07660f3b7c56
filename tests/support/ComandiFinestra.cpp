#include "ComandiFinestra.h"

#include "TastiDiModifica.h"

#include "core/FiltroTastiCampo.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace testsupport {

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
    for (QChar carattere : testo) {
        Qt::Key tasto;
        QString testoTasto(carattere);
        if (carattere == u'\n') {
            tasto = Qt::Key_Return;
            testoTasto = QStringLiteral("\r");
        } else if (carattere.unicode() < 0x80) {
            tasto = QTest::asciiToKey(char(carattere.unicode()));
        } else {
            tasto = Qt::Key(carattere.toUpper().unicode()); // Qt's key codes for letters are their capitals
        }
        QTest::sendKeyEvent(QTest::Click, campo, tasto, testoTasto, Qt::NoModifier);
    }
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
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
}

QString incollaDalMenu(QLineEdit *campo, const QString &testo)
{
    deveAccettareTasti(campo);
    campo->setFocus(Qt::MouseFocusReason);
    QGuiApplication::clipboard()->setText(testo);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), campo->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(campo, &menu);
    auto *aperto = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!aperto)
        qFatal("%s opened no menu", qPrintable(campo->objectName()));
    const QString conIlMenu = campo->text();
    QAction *incolla = FiltroTastiCampo::azioneIncolla(aperto);
    if (!incolla)
        qFatal("the menu of %s has no Paste", qPrintable(campo->objectName()));
    // As the menu does: it closes, the focus goes back to the box, then the entry runs.
    aperto->close();
    incolla->trigger();
    return conIlMenu;
}

void premi(const QWidget *finestra, const QString &nome)
{
    QTest::mouseClick(controllo<QPushButton>(finestra, nome), Qt::LeftButton);
}

void clicSullaRiga(QAbstractItemView *vista, int riga)
{
    const QRect cella = vista->visualRect(vista->model()->index(riga, 0));
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, cella.center());
}

} // namespace testsupport
