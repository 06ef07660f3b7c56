/*
 * Tests the register name window, whose grid DataGrid1 lists the rows of TabellaRegistri from code
 * 2 up, one name per row, with no row to add or delete one. Names are edited in column 0 and
 * written when the window closes, by Command1 ("Esci"), by accept() or by the close box, even with
 * an edit still open. After closing, modArray::ArrayRegistri is reloaded from the table; its entry
 * for each code, indexed by the code itself, reads "(code) - name". A row the database refuses
 * keeps the window open with one message.
 */
#include "support/ComandiFinestra.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"
#include "support/ScritturaGriglia.h"

#include "articles/frmDescrizioneRegistri.h"
#include "core/data/modArray.h"
#include "core/data/modMain.h"
#include "platform/ui/GrigliaDati.h"
#include "platform/ui/ModelloTabellaDati.h"

#include <QPushButton>
#include <QTest>

using namespace testsupport;

class tst_frmDescrizioneRegistri : public QObject
{
    Q_OBJECT

    // Left unconfirmed: closing the window must take it.
    static void scrivi(ui::GrigliaDati *griglia, int riga, const QString &testo)
    {
        // The false last argument leaves the cell in edit mode. QVERIFY inside a helper returns
        // only from the helper; the test is still marked failed.
        QVERIFY(scriviNellaCella(griglia, griglia->model()->index(riga, 0), testo, false));
    }
    static QString registri(const DatabaseDiProva &database)
    {
        // ifnull turns a NULL description into "-", so an emptied name stored as '' ("2=") stays
        // distinct from a NULL one ("2=-"). Pairs are sorted by code and joined by spaces.
        return database.valore(QStringLiteral("SELECT group_concat(CodiceRegistro || '=' || ifnull(Descrizione, '-'), ' ') "
                                              "FROM (SELECT * FROM TabellaRegistri ORDER BY CodiceRegistro)"));
    }

private slots:
    void init() { azzeraImpostazioni(); }
    void cleanup() { modMain::ChiudiConnessione(); }

    void rinominaConEsci_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("voce");
        QTest::newRow("new name") << "Sezionale B" << "(2) - Sezionale B";
        // An emptied name is stored as an empty string, and its array entry keeps the code and the
        // dash: "(2) - ".
        QTest::newRow("emptied") << "" << "(2) - ";
    }
    void rinominaConEsci()
    {
        QFETCH(QString, testo);
        QFETCH(QString, voce);
        // The default database holds 1=Fatture and 2=Sezionale; register 3 is added so the grid
        // has two rows.
        DatabaseDiProva database(QStringLiteral("INSERT INTO TabellaRegistri VALUES (3, 'Acquisti');"));
        database.apriComeConnessioneProgramma();
        // Fills the register array from the table before the window opens, as at program start.
        modArray::CaricaTabellaRegistri();
        frmDescrizioneRegistri finestra;
        finestra.show();
        auto *griglia = finestra.findChild<ui::GrigliaDati *>(QStringLiteral("DataGrid1"));
        // Registers 2 and 3 only, and no row to add one.
        QCOMPARE(griglia->model()->rowCount(), 2);
        QCOMPARE(griglia->model()->index(0, 0).data().toString(), QStringLiteral("Sezionale"));
        QCOMPARE(griglia->model()->index(1, 0).data().toString(), QStringLiteral("Acquisti"));
        QVERIFY(griglia->isColumnHidden(1));

        scrivi(griglia, 0, testo); // still being edited when "Esci" is pressed
        premi(&finestra, QStringLiteral("Command1"));
        QVERIFY(!finestra.isVisible());
        // Column 0 edited in row 0 is register 2; registers 1 and 3 are written back unchanged.
        QCOMPARE(registri(database), QStringLiteral("1=Fatture 2=%1 3=Acquisti").arg(testo));
        QCOMPARE(modArray::ArrayRegistri().numero(), 3);
        // The array is indexed by code: with codes 1 to 3, numero() is 3 and [2] is register 2.
        QCOMPARE(modArray::ArrayRegistri()[2], voce);
    }

    void nessunRegistroAggiuntoOTolto()
    {
        DatabaseDiProva database;
        database.apriComeConnessioneProgramma();
        frmDescrizioneRegistri finestra;
        finestra.show();
        auto *griglia = finestra.findChild<ui::GrigliaDati *>(QStringLiteral("DataGrid1"));
        clicSullaRiga(griglia, 0);
        QWindow *tastiera = tastieraSu(griglia);
        // Delete in a selected cell only empties the name; the row count stays 1.
        premi(Qt::Key_Delete, tastiera); // clears the name only
        QCOMPARE(griglia->model()->rowCount(), 1);
        QCOMPARE(griglia->model()->index(0, 0).data().toString(), QString());
        // Escape drops the cleared name: the final check still finds "Sezionale".
        premi(Qt::Key_Escape, tastiera);
        clicSulSelettoreDiRiga(griglia, 0);
        premi(Qt::Key_Delete, tastiera); // the whole row: registers are never deleted here
        QCOMPARE(griglia->model()->rowCount(), 1);
        // Down on the last row does not open a new row, so the current row stays 0.
        premi(Qt::Key_Down, tastiera);
        QCOMPARE(griglia->currentIndex().row(), 0);
        // accept() closes without pressing a button, and still writes the names.
        finestra.accept();
        QCOMPARE(registri(database), QStringLiteral("1=Fatture 2=Sezionale"));
    }

    void soloIlRegistroUno()
    {
        // With register 2 gone only register 1 is left, which the grid never shows, so it has no
        // rows.
        DatabaseDiProva database(QStringLiteral("DELETE FROM TabellaRegistri WHERE CodiceRegistro = 2;"));
        database.apriComeConnessioneProgramma();
        modArray::CaricaTabellaRegistri();
        frmDescrizioneRegistri finestra;
        finestra.show();
        QCOMPARE(finestra.findChild<ui::GrigliaDati *>(QStringLiteral("DataGrid1"))->model()->rowCount(), 0);
        // The table is changed behind the window's back; the array can only show "Vendite" if
        // closing reloads it from the table.
        modMain::ConnessioneDB().esegui(QStringLiteral("UPDATE TabellaRegistri SET Descrizione = 'Vendite' WHERE CodiceRegistro = 1"));
        premi(&finestra, QStringLiteral("Command1"));
        QCOMPARE(modArray::ArrayRegistri()[1], QStringLiteral("(1) - Vendite")); // reloaded all the same
    }

    // The close box writes the pending edit too and reloads the texts; a refused row keeps the
    // window open.
    void chiusuraEDescrizioneRifiutata()
    {
        // The trigger refuses any description over 20 characters: the 36-character name is
        // refused, while "Corrispettivi" (13) passes.
        DatabaseDiProva database(QStringLiteral(
            "CREATE TRIGGER rifiuta BEFORE UPDATE ON TabellaRegistri WHEN length(NEW.Descrizione) > 20 "
            "BEGIN SELECT RAISE(ABORT, 'descrizione troppo lunga'); END;"));
        database.apriComeConnessioneProgramma();
        modArray::CaricaTabellaRegistri();
        DialoghiScriptati dialoghi;
        frmDescrizioneRegistri finestra;
        finestra.show();
        auto *griglia = finestra.findChild<ui::GrigliaDati *>(QStringLiteral("DataGrid1"));
        scrivi(griglia, 0, QStringLiteral("Una descrizione davvero troppo lunga"));
        // The first close, from the close handler, fails: the window stays visible and one message
        // carries the trigger's text.
        chiudiDalGestore(&finestra);
        QVERIFY(finestra.isVisible());
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QVERIFY(dialoghi.messaggi[0].testo.contains(QStringLiteral("descrizione troppo lunga")));

        // The same cell is rewritten and the close is repeated; now the row is saved and the array
        // is reloaded.
        scrivi(griglia, 0, QStringLiteral("Corrispettivi"));
        chiudiDalGestore(&finestra);
        QVERIFY(!finestra.isVisible());
        QCOMPARE(registri(database), QStringLiteral("1=Fatture 2=Corrispettivi"));
        QCOMPARE(modArray::ArrayRegistri()[2], QStringLiteral("(2) - Corrispettivi"));
    }
};

QV_REGISTER_TEST(tst_frmDescrizioneRegistri);
#include "tst_frmDescrizioneRegistri.moc"
