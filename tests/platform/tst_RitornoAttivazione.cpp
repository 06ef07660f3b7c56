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

} // namespace

// A window that came over the others gives the activation back as it goes, to the window and the
// control it came over; not when it leaves a window of its own in front.
class tst_RitornoAttivazione : public QObject
{
    Q_OBJECT

private slots:
    void dialogoChiusoSenzaGestoreFinestre()
    {
        FinestraPrincipale principale;
        auto *prima = new QLineEdit;
        auto *seconda = new QLineEdit;
        principale.area->addSubWindow(prima)->show();
        QMdiSubWindow *cornice = principale.area->addSubWindow(seconda);
        cornice->show();
        principale.area->setActiveSubWindow(cornice);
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
        principale.area->addSubWindow(prima)->show();
        QVERIFY(attiva(principale.finestra));
        prima->setFocus();
        QDialog dialogo(principale.finestra);
        dialogo.show();
        QVERIFY(attiva(&dialogo));
        auto *nuova = new QLineEdit;
        QMdiSubWindow *cornice = principale.area->addSubWindow(nuova);
        cornice->show();
        principale.area->setActiveSubWindow(cornice);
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
