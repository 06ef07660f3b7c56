#include "support/FinestraPrincipale.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace testsupport;

namespace {

bool attiva(QWidget *finestra)
{
    return QTest::qWaitFor([finestra] { return QApplication::activeWindow() == finestra; });
}

// A child window holding a box, made the active one.
QMdiSubWindow *figlia(const FinestraPrincipale &principale, QLineEdit *casella)
{
    QMdiSubWindow *cornice = principale.area->addSubWindow(casella);
    cornice->show();
    principale.area->setActiveSubWindow(cornice);
    return cornice;
}

} // namespace

// A window that came over the others gives the activation back as it goes, to the window and the
// control it came over; not when it leaves a window of its own in front.
class tst_RitornoAttivazione : public QObject
{
    Q_OBJECT

private slots:
    // The platform activates nothing once the dialog has gone (no window manager).
    void dialogoChiusoSenzaGestoreFinestre()
    {
        FinestraPrincipale principale;
        figlia(principale, new QLineEdit);
        auto *seconda = new QLineEdit;
        QMdiSubWindow *cornice = figlia(principale, seconda);
        QVERIFY(attiva(principale.finestra));
        seconda->setFocus();
        {
            QDialog dialogo(principale.finestra);
            dialogo.show();
            QVERIFY(attiva(&dialogo));
            dialogo.hide();
        }
        QVERIFY(attiva(principale.finestra));
        QCOMPARE(principale.area->activeSubWindow(), cornice);
        QCOMPARE(QApplication::focusWidget(), seconda);
    }

    // A dialog that opens a child window before it goes: that child is the active one after it.
    void dialogoCheApreUnaFiglia()
    {
        FinestraPrincipale principale;
        auto *prima = new QLineEdit;
        figlia(principale, prima);
        QVERIFY(attiva(principale.finestra));
        prima->setFocus();
        QDialog dialogo(principale.finestra);
        dialogo.show();
        QVERIFY(attiva(&dialogo));
        auto *nuova = new QLineEdit;
        QMdiSubWindow *cornice = figlia(principale, nuova);
        dialogo.hide();
        QVERIFY(attiva(principale.finestra));
        QCOMPARE(principale.area->activeSubWindow(), cornice);
        QCOMPARE(QApplication::focusWidget(), nuova);
    }

    // A print dialog that shows its preview and closes: the preview stays in front.
    void dialogoCheLasciaUnaFinestraDavanti()
    {
        FinestraPrincipale principale;
        QVERIFY(attiva(principale.finestra));
        QDialog dialogo(principale.finestra);
        dialogo.show();
        QVERIFY(attiva(&dialogo));
        QWidget anteprima;
        anteprima.show();
        anteprima.activateWindow();
        dialogo.hide();
        QVERIFY(attiva(&anteprima));
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), &anteprima);
    }
};

QV_REGISTER_TEST(tst_RitornoAttivazione);
#include "tst_RitornoAttivazione.moc"
