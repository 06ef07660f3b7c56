/*
 * Tests the dialog that opens an archive year, the year list it builds from Archivi, and the main
 * window's menu path to it. init and cleanup close leftover windows, clear the settings and reset
 * the working year in contesto(), so no test leaks into the next. The first test checks which
 * years are listed and which is preselected. The menu test checks that a chosen year reaches the
 * working year, the caption, the status panel and the saved setting. The last test checks that
 * leaving without choosing changes none of them.
 */
#include "support/ComandiFinestra.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/FinestreAperte.h"
#include "support/GestiUtente.h"
#include "support/ProssimaModale.h"
#include "support/TestRegistry.h"

#include "core/data/Impostazioni.h"
#include "app/MenuPrincipale.h"
#include "core/frmMain.h"
#include "core/frmStartup.h"
#include "core/data/modMain.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace testsupport;

namespace {
// Joins the combo's entries with spaces, in the order the combo shows them.
QString anniInElenco(const frmStartup &finestra)
{
    const auto *elenco = finestra.findChild<QComboBox *>(QStringLiteral("cmbArchivi"));
    QStringList anni;
    for (int i = 0; i < elenco->count(); ++i)
        anni << elenco->itemText(i);
    return anni.join(QLatin1Char(' '));
}

// Reads the saved "Anno Riferimento" setting, giving "<absent>" when none was saved.
QString annoSalvato()
{
    return impostazioni::leggi(impostazioni::Impostazioni, QStringLiteral("Anno Riferimento"), QStringLiteral("<absent>"));
}
} // namespace

class tst_frmStartup : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        chiudiFinestreAperte();
        azzeraImpostazioni();
        contesto().annoRiferimento = QStringLiteral("0");
    }
    void cleanup()
    {
        chiudiFinestreAperte();
        modMain::ChiudiConnessione();
        contesto().annoRiferimento = QStringLiteral("0");
    }

    void anniDalPiuRecenteConQuelloSalvatoScelto_data()
    {
        QTest::addColumn<QString>("righe");
        QTest::addColumn<QString>("salvato");
        QTest::addColumn<QString>("elenco");
        QTest::addColumn<QString>("scelto");
        const QString treAnni = QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2004), (2003), (2005);");
        // Years are listed newest first whatever the insertion order, and the saved year is
        // preselected when it is in the list.
        QTest::newRow("saved year") << treAnni << "2004" << "2005 2004 2003" << "2004";
        // With nothing saved, or a saved year not in Archivi, the first and newest year is chosen.
        QTest::newRow("nothing saved") << treAnni << "" << "2005 2004 2003" << "2005";
        QTest::newRow("saved year not in Archivi") << treAnni << "1999" << "2005 2004 2003" << "2005";
        // The NULL row adds no empty entry, and the saved 2003 is still found.
        QTest::newRow("row without a year skipped") << treAnni + QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (NULL);")
                                                    << "2003" << "2005 2004 2003" << "2003";
        // An empty table gives an empty list with nothing chosen.
        QTest::newRow("no year") << "" << "2004" << "" << "";
    }
    void anniDalPiuRecenteConQuelloSalvatoScelto()
    {
        QFETCH(QString, righe);
        QFETCH(QString, salvato);
        QFETCH(QString, elenco);
        QFETCH(QString, scelto);
        DatabaseDiProva database(righe);
        database.apriComeConnessioneProgramma();
        if (!salvato.isEmpty())
            impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("Anno Riferimento"), salvato);
        frmStartup finestra;
        QCOMPARE(finestra.windowTitle(), QStringLiteral("Apri archivio"));
        QCOMPARE(finestra.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Anno di riferimento"));
        auto *cmbArchivi = finestra.findChild<QComboBox *>(QStringLiteral("cmbArchivi"));
        QVERIFY(!cmbArchivi->isEditable());
        QCOMPARE(anniInElenco(finestra), elenco);
        QCOMPARE(cmbArchivi->currentText(), scelto);
        // with no year there is nothing to open
        QCOMPARE(finestra.findChild<QPushButton *>(QStringLiteral("cmdAzioni"))->isEnabled(), !elenco.isEmpty());
    }

    // From the main window's menu: the chosen year becomes the working year, in the caption, the
    // first status panel and the setting that the next start reads.
    void apriDalMenuAggiornaAnnoTitoloPannelloEImpostazione()
    {
        DatabaseDiProva database(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2003), (2004), (2005);"));
        database.apriComeConnessioneProgramma();
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("Anno Riferimento"), QStringLiteral("2004"));
        contesto().annoRiferimento = QStringLiteral("2004");
        DialoghiScriptati dialoghi;
        frmMain principale(MenuPrincipale::Voci());
        // AggiornaAnno builds the caption from the working year set just above.
        principale.AggiornaAnno();
        principale.show();
        QCOMPARE(principale.windowTitle(), QStringLiteral("Quorvel Ver.4.0.12 Anno: 2004"));

        // The handler runs when the menu click opens the next modal dialog. It checks that the
        // dialog's parent is the main window, picks 2003 and presses the open button.
        ProssimaModale visto([&](QWidget *modale) {
            auto *finestra = qobject_cast<frmStartup *>(modale);
            QVERIFY(finestra);
            QCOMPARE(finestra->parentWidget(), &principale);
            auto *cmbArchivi = finestra->findChild<QComboBox *>(QStringLiteral("cmbArchivi"));
            cmbArchivi->setCurrentIndex(cmbArchivi->findText(QStringLiteral("2003")));
            premi(finestra, QStringLiteral("cmdAzioni"));
        });
        clicNelMenu(principale.findChild<QAction *>(QStringLiteral("mnuApriArchivio")));

        // eseguita confirms that the modal dialog did appear and the handler ran.
        QVERIFY(visto.eseguita());
        QVERIFY(dialoghi.messaggi.isEmpty());
        QCOMPARE(contesto().annoRiferimento, QStringLiteral("2003"));
        QCOMPARE(principale.windowTitle(), QStringLiteral("Quorvel Ver.4.0.12 Anno: 2003"));
        QCOMPARE(principale.pannelloAnno(), QStringLiteral("Gestione anno 2003"));
        // The choice is saved, so the next start preselects 2003.
        QCOMPARE(annoSalvato(), QStringLiteral("2003"));
        QVERIFY(!QApplication::activeModalWidget()); // closed
    }

    void annullaOChiusuraNonCambianoNulla_data()
    {
        QTest::addColumn<bool>("daGestoreFinestre");
        QTest::newRow("Annulla") << false;
        QTest::newRow("window manager") << true;
    }
    void annullaOChiusuraNonCambianoNulla()
    {
        QFETCH(bool, daGestoreFinestre);
        DatabaseDiProva database(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2003), (2005);"));
        database.apriComeConnessioneProgramma();
        contesto().annoRiferimento = QStringLiteral("2005");
        frmStartup finestra;
        int aperti = 0;
        connect(&finestra, &frmStartup::ArchivioAperto, this, [&] { ++aperti; });
        finestra.show();
        // Index 1 is 2003, because the list is newest first: "2005 2003".
        finestra.findChild<QComboBox *>(QStringLiteral("cmbArchivi"))->setCurrentIndex(1);
        if (daGestoreFinestre)
            chiudiDalGestore(&finestra);
        else
            premi(&finestra, QStringLiteral("cmdEnd"));
        QVERIFY(!finestra.isVisible());
        // ArchivioAperto is never emitted, the working year stays 2005 and no setting is written.
        QCOMPARE(aperti, 0);
        QCOMPARE(contesto().annoRiferimento, QStringLiteral("2005"));
        QCOMPARE(annoSalvato(), QStringLiteral("<absent>"));
    }
};

QV_REGISTER_TEST(tst_frmStartup);
#include "tst_frmStartup.moc"
