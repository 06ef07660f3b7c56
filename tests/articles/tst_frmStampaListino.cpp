/*
 * Tests the price-list print window and the check behind it. ValidaStampaListino turns the list,
 * order, filter field, filter text and title into print arguments or into a message for the user.
 * The window fills its combos from the program's database connection. On its button it either
 * shows that message or hands the arguments to the print hook installed with ImpostaStampaListino,
 * then hides. Each test opens its own test database as the program connection, and cleanup removes
 * the hook and closes that connection.
 */
#include "support/ComandiFinestra.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/FinestraPrincipale.h"
#include "support/GestiUtente.h"
#include "support/ProssimaModale.h"
#include "support/TestRegistry.h"

#include "articles/frmStampaListino.h"
#include "articles/data/modListini.h"
#include "core/data/modMain.h"
#include "platform/report/FinestraAnteprima.h"
#include "platform/report/Report.h"
#include "platform/ui/AperturaFinestre.h"
#include "printing/modStampe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using namespace testsupport;

class tst_frmStampaListino : public QObject
{
    Q_OBJECT

private slots:
    void init() { azzeraImpostazioni(); }
    void cleanup()
    {
        // Removing the hook matters because consegnaLeScelteAllaStampa installs a lambda that
        // captures a local list by reference, and that list is gone once the test ends.
        modListini::ImpostaStampaListino({});
        modMain::ChiudiConnessione();
    }

    void argomenti_data()
    {
        QTest::addColumn<int>("ordine");
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("titolo");
        // The three argument fields are joined with '|', so a choice with no filter and no title
        // is expected as "||".
        QTest::addColumn<QString>("atteso"); // Campo|Testo|Titolo, or the message
        QTest::newRow("no filter") << 1 << -1 << "" << "" << "||";
        // Field index 1 maps to DescrizionePrincipale and index 0 to CodiceMagazzino, and both
        // filter text and title come back trimmed.
        QTest::newRow("description, trimmed") << 0 << 1 << "  vite  " << " Listino estate " << "DescrizionePrincipale|vite|Listino estate";
        QTest::newRow("code") << 0 << 0 << "A1" << "" << "CodiceMagazzino|A1|";
        // A blank filter with a field chosen still gives the field name, with Testo empty after
        // trimming.
        QTest::newRow("field without text") << 0 << 0 << "   " << "" << "CodiceMagazzino||";
        // Text with no field chosen (-1) gives no arguments, only this message.
        QTest::newRow("text without field") << 0 << -1 << " vite " << ""
                                            << "Selezionare il campo al quale applicare il filtro.";
        // The apostrophe reaches Testo as typed.
        QTest::newRow("quote kept") << 0 << 1 << "d'acciaio" << "" << "DescrizionePrincipale|d'acciaio|";
    }
    void argomenti()
    {
        QFETCH(int, ordine);
        QFETCH(int, campo);
        QFETCH(QString, filtro);
        QFETCH(QString, titolo);
        QFETCH(QString, atteso);
        // The list ID passed in is 2, which every accepted row must echo back in IDListino.
        const auto scelta = modListini::ValidaStampaListino(2, ordine, campo, filtro, titolo);
        // With no arguments the row's expected value is the message itself, so those rows stop
        // here.
        if (!scelta.argomenti) {
            QCOMPARE(scelta.messaggio, atteso);
            return;
        }
        QVERIFY(scelta.messaggio.isEmpty());
        QCOMPARE(scelta.argomenti->IDListino, 2);
        QCOMPARE(scelta.argomenti->Ordine, ordine);
        QCOMPARE(QStringList({scelta.argomenti->Campo, scelta.argomenti->Testo, scelta.argomenti->Titolo}).join(QLatin1Char('|')),
                 atteso);
    }

    void senzaStampaIlPulsanteEDisattivato()
    {
        // List 2 is renamed so the combo can be checked to show the stored description.
        DatabaseDiProva database(QStringLiteral("UPDATE DescrizioneListini SET Descrizione = 'Ingrosso' WHERE IDListino = 2;"));
        database.apriComeConnessioneProgramma();
        frmStampaListino finestra;
        // The print button starts disabled because cleanup leaves no print hook installed.
        QVERIFY(!finestra.findChild<QPushButton *>(QStringLiteral("cmdShow"))->isEnabled());
        auto *listino = finestra.findChild<QComboBox *>(QStringLiteral("cmbListino"));
        // Ten lists are loaded, and each item holds the IDListino as its data: item 1 is
        // "Ingrosso", list 2.
        QCOMPARE(listino->count(), 10);
        QCOMPARE(listino->currentIndex(), 0);
        QCOMPARE(listino->itemText(1), QStringLiteral("Ingrosso"));
        QCOMPARE(listino->itemData(1).toInt(), 2);
        QCOMPARE(finestra.findChild<QComboBox *>(QStringLiteral("cmbOrder"))->currentText(), QStringLiteral("Codice"));
        QCOMPARE(finestra.findChild<QComboBox *>(QStringLiteral("cmbFilterField"))->currentIndex(), -1);
    }

    void consegnaLeScelteAllaStampa()
    {
        DatabaseDiProva database;
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        QList<modListini::ArgomentiStampaListino> stampe;
        modListini::ImpostaStampaListino([&stampe](const modListini::ArgomentiStampaListino &a) { stampe << a; });

        frmStampaListino finestra;
        finestra.show();
        auto *stampa = finestra.findChild<QPushButton *>(QStringLiteral("cmdShow"));
        // With a hook installed, the same button starts enabled.
        QVERIFY(stampa->isEnabled());
        // Index 1 selects list 2, the order index is 1, and the filter is typed with blanks around
        // it.
        finestra.findChild<QComboBox *>(QStringLiteral("cmbListino"))->setCurrentIndex(1);
        finestra.findChild<QComboBox *>(QStringLiteral("cmbOrder"))->setCurrentIndex(1);
        digita(casella(&finestra, QStringLiteral("txtFilter")), QStringLiteral(" bullone "));

        // The first click has a filter but no field, so it only shows the message: nothing reaches
        // the hook and the window stays open.
        clic(stampa); // no field chosen yet
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("Selezionare il campo al quale applicare il filtro."));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Stampa listino"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QVERIFY(stampe.isEmpty());
        QVERIFY(finestra.isVisible());

        // Once field 1 is chosen, the same click prints: "bullone" arrives trimmed, the title
        // stays null, and the window hides.
        finestra.findChild<QComboBox *>(QStringLiteral("cmbFilterField"))->setCurrentIndex(1);
        clic(stampa);
        QCOMPARE(stampe.size(), 1);
        QCOMPARE(stampe[0].IDListino, 2);
        QCOMPARE(stampe[0].Ordine, 1);
        QCOMPARE(stampe[0].Campo, QStringLiteral("DescrizionePrincipale"));
        QCOMPARE(stampe[0].Testo, QStringLiteral("bullone"));
        QCOMPARE(stampe[0].Titolo, QString());
        QVERIFY(!finestra.isVisible());
    }

    // "&Stampa" in the window opened modally, as the menu opens it: the window closes and the price
    // list's preview stays open as a free window, the main window taking the user's typing again.
    void anteprimaLiberaDopoLaStampa()
    {
        // One article priced on list 1 gives the report a row to show.
        DatabaseDiProva database(QStringLiteral(
            "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, UnitaMisura, IDCodiceIva) VALUES "
            "(1, 'VITE10', 'Vite zincata 10', 'Pz', 1);"
            "INSERT INTO ListiniPrezzi (IDArticolo, IDListino, Prezzo) VALUES (1, 1, 120000);"));
        database.apriComeConnessioneProgramma();
        // The hook runs the real print, so a preview window is opened.
        modListini::ImpostaStampaListino([](const modListini::ArgomentiStampaListino &a) {
            modStampe::StampaListino(a.IDListino, a.Ordine, a.Campo, a.Testo, a.Titolo);
        });
        FinestraPrincipale principale;
        // A line edit in the main window's MDI area later shows whether typing still reaches the
        // main window.
        auto *casellaPrincipale = new QLineEdit;
        principale.area->addSubWindow(casellaPrincipale)->show();
        QVERIFY(attendiTastiera(principale.finestra));
        // The scripted action runs on the next modal window. It waits for keyboard focus and then
        // presses print.
        ProssimaModale listino([](QWidget *finestra) {
            QVERIFY(attendiTastiera(finestra));
            clic(finestra->findChild<QPushButton *>(QStringLiteral("cmdShow")));
        });
        // It opens modally, as the menu does, and returns only after the print window has closed.
        ui::apri<frmStampaListino>(ui::ModoApertura::Modale, principale.finestra);
        QVERIFY(listino.eseguita());
        report::FinestraAnteprima *anteprima = report::layout(QStringLiteral("arptListinovb")).finestraAnteprima();
        QVERIFY(anteprima && anteprima->isVisible());
        // The guard closes the preview even when a later check fails, so it does not outlive the
        // test.
        const auto chiudiAnteprima = qScopeGuard([anteprima] { anteprima->close(); });
        clic(casellaPrincipale);
        // The "8" can only land in the box if no modal window holds the keyboard once the print
        // window is gone.
        digita(QStringLiteral("8"), principale.finestra->windowHandle());
        QCOMPARE(casellaPrincipale->text(), QStringLiteral("8"));
        QVERIFY(!anteprima->isModal());
    }
};

QV_REGISTER_TEST(tst_frmStampaListino);
#include "tst_frmStampaListino.moc"
