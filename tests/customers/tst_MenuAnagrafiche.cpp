/*
 * Checks that each menu item of the main window opens its window once. Each data row pairs an
 * action's object name with the class name of the window it must open. The test uses a fresh test
 * database opened as the program's connection, with message boxes captured so that any message
 * shown fails it. After two clicks on the same action, exactly one visible MDI child of the
 * expected class must exist.
 */
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/FinestreAperte.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"

#include "app/MenuPrincipale.h"
#include "core/frmMain.h"
#include "core/data/modMain.h"
#include "customers/frmRegistraCliente.h"
#include "customers/frmRegistraComune.h"
#include "customers/frmVariazioneCliente.h"
#include "platform/ui/RegistroFinestre.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace testsupport;

class tst_MenuAnagrafiche : public QObject
{
    Q_OBJECT

private slots:
    void vociDelMenu_data()
    {
        QTest::addColumn<QString>("voce");
        QTest::addColumn<QString>("finestra");
        QTest::newRow("new customer") << "mnuInserimento" << "frmRegistraCliente";
        QTest::newRow("customer view and modify") << "mnuVisualizzaModifica" << "frmVariazioneCliente";
        QTest::newRow("municipalities") << "mnuComuni" << "frmRegistraComune";
    }
    void vociDelMenu()
    {
        QFETCH(QString, voce);
        QFETCH(QString, finestra);
        azzeraImpostazioni();
        DatabaseDiProva database;
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        auto *principale = new frmMain(MenuPrincipale::Voci());
        principale->show();
        // The action is looked up by object name, so a renamed menu item fails at the QVERIFY
        // below instead of crashing on a null pointer.
        QAction *azione = principale->findChild<QAction *>(voce);
        QVERIFY(azione);
        QVERIFY(azione->isEnabled());
        clicNelMenu(azione);
        clicNelMenu(azione); // a second time brings the same window forward
        const QList<QMdiSubWindow *> figlie = principale->areaFinestre()->subWindowList();
        QCOMPARE(figlie.size(), 1);
        // The class name is read through the meta-object, so the child's widget must be exactly
        // that class.
        QCOMPARE(QString::fromLatin1(figlie[0]->widget()->metaObject()->className()), finestra);
        QVERIFY(figlie[0]->widget()->isVisible());
        QVERIFY(dialoghi.messaggi.isEmpty());
        // Windows are closed first, then the program connection, and only then does the test
        // database go out of scope.
        chiudiFinestreAperte();
        modMain::ChiudiConnessione();
    }
};

QV_REGISTER_TEST(tst_MenuAnagrafiche);
#include "tst_MenuAnagrafiche.moc"
