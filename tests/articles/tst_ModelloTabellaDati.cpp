/*
 * Tests the editable data grid and its table model against a small table of their own, whose
 * triggers refuse the name 'X'. Each test builds a fresh database from Tabella and opens it as the
 * program connection. A Griglia then pairs a ModelloTabellaDati, described by descrizione(), with
 * a GrigliaDati view, and edits are driven through the view by typing, clicks and keys. righe()
 * reads back what the database really holds. The tests check that edits stay pending in the model
 * until the row is left or salvaModifiche runs, that refused values and rows stay on screen with a
 * message, and that deleting, clearing and alternating cells follow the column settings.
 */
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"
#include "support/ScritturaGriglia.h"

#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/ui/GrigliaDati.h"
#include "platform/ui/ModelloTabellaDati.h"

#include <QStyledItemDelegate>
#include <QTest>

using namespace testsupport;

namespace {

// A small table of its own: a name that may not be 'X', a whole number, an amount, and a
// column stepped by its cell button.
const QString Tabella = QStringLiteral(
    "CREATE TABLE Prova (Nome TEXT, Numero INTEGER, Importo INTEGER, Base TEXT, IDProva INTEGER PRIMARY KEY AUTOINCREMENT);"
    "INSERT INTO Prova (IDProva, Nome, Numero, Importo, Base) VALUES (1, 'Uno', 10, 12345000, 'DF'), (2, 'Due', NULL, NULL, 'FM');"
    "CREATE TRIGGER rifiutaX BEFORE UPDATE ON Prova WHEN NEW.Nome = 'X' BEGIN SELECT RAISE(ABORT, 'nome rifiutato'); END;"
    "CREATE TRIGGER rifiutaNuovaX BEFORE INSERT ON Prova WHEN NEW.Nome = 'X' BEGIN SELECT RAISE(ABORT, 'nome rifiutato'); END;");

ui::DescrizioneTabellaDati descrizione()
{
    using ui::ColonnaDati;
    ui::DescrizioneTabellaDati d;
    d.tabella = QStringLiteral("Prova");
    d.chiave = QStringLiteral("IDProva");
    d.ordine = QStringLiteral("IDProva");
    // The order of colonne fixes the column indexes the tests use: 0 Nome, 1 Numero, 2 Importo, 3
    // Base, 4 IDProva.
    d.colonne = {{.nome = QStringLiteral("Nome")},
                 {.nome = QStringLiteral("Numero"), .tipo = ColonnaDati::Tipo::Intero},
                 {.nome = QStringLiteral("Importo"), .tipo = ColonnaDati::Tipo::Importo, .formato = QStringLiteral("#,##0.00")},
                 {.nome = QStringLiteral("Base"), .bloccata = true, .valoriAlternati = {QStringLiteral("DF"), QStringLiteral("FM")},
                  .valoreNuovaRiga = QStringLiteral("DF")},
                 {.nome = QStringLiteral("IDProva"), .tipo = ColonnaDati::Tipo::Intero, .nascosta = true}};
    // A non-empty string refuses the delete and is shown as the message, so key 1 can never be
    // deleted; every other key gets an empty string and may go.
    d.motivoNonEliminabile = [](qint64 chiave) { return chiave == 1 ? QStringLiteral("La prima riga resta.") : QString(); };
    return d;
}

// Flattens the whole table into one string, one "id:Nome:Numero:Importo:Base" group per row in key
// order, with NULL shown as '-'. Amounts appear as stored, so the fixture reads
// "1:Uno:10:12345000:DF 2:Due:-:-:FM".
QString righe(const DatabaseDiProva &database)
{
    return database.valore(QStringLiteral(
        "SELECT group_concat(IDProva || ':' || ifnull(Nome, '-') || ':' || ifnull(Numero, '-') || ':' || ifnull(Importo, '-') "
        "|| ':' || ifnull(Base, '-'), ' ') FROM (SELECT * FROM Prova ORDER BY IDProva)"));
}

} // namespace

class tst_ModelloTabellaDati : public QObject
{
    Q_OBJECT

    struct Griglia {
        // The model opens on the program connection, so the test must open its DatabaseDiProva as
        // that connection before building a Griglia.
        ui::ModelloTabellaDati modello{modMain::ConnessioneDB(), descrizione()};
        ui::GrigliaDati vista;
        Griglia()
        {
            // Rows are loaded before the view gets the model.
            modello.carica();
            vista.impostaModello(&modello);
            // Clicks are aimed at visualRect positions, so each column must lie inside the
            // viewport.
            vista.resize(vista.larghezzaColonne(), 300); // every column in sight
            vista.show();
            // Key presses sent by tasto() reach the view only while it has focus.
            vista.setFocus();
        }
        QModelIndex cella(int riga, int colonna) const { return modello.index(riga, colonna); }
        QString testo(int riga, int colonna) const { return cella(riga, colonna).data().toString(); }
        // The text the user sees, through the column's display format.
        QString mostrato(int riga, int colonna) const
        {
            // A column without a styled delegate falls back to its plain display text.
            auto *formato = qobject_cast<QStyledItemDelegate *>(vista.itemDelegateForColumn(colonna));
            return formato ? formato->displayText(cella(riga, colonna).data(), QLocale()) : testo(riga, colonna);
        }
        void scrivi(int riga, int colonna, const QString &testo)
        {
            QVERIFY(scriviNellaCella(&vista, cella(riga, colonna), testo));
        }
        void clicSullaCella(int riga, int colonna) { clic(vista.viewport(), vista.visualRect(cella(riga, colonna)).center()); }
        void vaiAllaRiga(int riga)
        {
            // Clicking another row in the current column moves the current row, and leaving a row
            // is what writes it; processEvents lets that work run before the test reads the
            // database.
            clicSullaCella(riga, vista.currentIndex().column());
            QCoreApplication::processEvents();
        }
        void tasto(Qt::Key tasto) { premi(tasto, tastieraSu(&vista)); }
    };

private slots:
    void init() { azzeraImpostazioni(); }
    // Closes the connection each test opened, so the next test starts from its own database.
    void cleanup() { modMain::ChiudiConnessione(); }

    void caricaEMostra()
    {
        DatabaseDiProva database(Tabella);
        database.apriComeConnessioneProgramma();
        Griglia g;
        // rowCount includes the empty row that adds, marked "*" in the vertical header; righeDati
        // does not count it.
        QCOMPARE(g.modello.rowCount(), 3); // two rows and the one that adds
        QCOMPARE(g.modello.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Numero"));
        QCOMPARE(g.modello.headerData(2, Qt::Vertical).toString(), QStringLiteral("*"));
        QVERIFY(g.vista.isColumnHidden(4));
        // Base is bloccata, so it cannot be edited as text; alterna shows it still changes through
        // its button or Return.
        QVERIFY(!(g.modello.flags(g.cella(0, 3)) & Qt::ItemIsEditable));
        QVERIFY(g.modello.flags(g.cella(0, 0)) & Qt::ItemIsEditable);
        // The stored 12345000 is shown through "#,##0.00" as 1.234,50, and the editor starts from
        // the same text.
        QCOMPARE(g.mostrato(0, 2), QStringLiteral("1.234,50"));
        QCOMPARE(g.cella(0, 2).data(Qt::EditRole).toString(), QStringLiteral("1.234,50"));
        QCOMPARE(g.testo(1, 1), QString());
    }

    void nuovaRigaScrittaLasciandola()
    {
        DatabaseDiProva database(Tabella);
        database.apriComeConnessioneProgramma();
        Griglia g;
        // Typing into the row that adds (index 2) turns it into a pending data row and appends a
        // new row that adds, so rowCount becomes 4, while the database stays unchanged.
        g.scrivi(2, 0, QStringLiteral("Tre"));
        QCOMPARE(g.modello.rowCount(), 4);
        QCOMPARE(g.testo(2, 3), QStringLiteral("DF")); // a new row starts with its defaults
        QVERIFY(g.modello.modificata(2));
        QCOMPARE(righe(database), QStringLiteral("1:Uno:10:12345000:DF 2:Due:-:-:FM"));

        // Leaving the row writes it; the key the database assigns, 3, comes back into the model
        // and into the hidden column 4.
        g.tasto(Qt::Key_Down);
        QCoreApplication::processEvents();
        QCOMPARE(righe(database), QStringLiteral("1:Uno:10:12345000:DF 2:Due:-:-:FM 3:Tre:-:-:DF"));
        QVERIFY(!g.modello.modificata(2));
        QCOMPARE(g.modello.chiave(2), std::optional<qint64>(3));
        QCOMPARE(g.testo(2, 4), QStringLiteral("3"));
    }

    void modificaScrittaLasciandoLaRiga()
    {
        DatabaseDiProva database(Tabella);
        database.apriComeConnessioneProgramma();
        Griglia g;
        // Both edits on the second row stay pending until vaiAllaRiga(0) leaves it; "1.000,5" is
        // stored as 10005000.
        g.scrivi(1, 1, QStringLiteral("30"));
        g.scrivi(1, 2, QStringLiteral("1.000,5"));
        QCOMPARE(righe(database), QStringLiteral("1:Uno:10:12345000:DF 2:Due:-:-:FM"));
        g.vaiAllaRiga(0);
        QCOMPARE(righe(database), QStringLiteral("1:Uno:10:12345000:DF 2:Due:30:10005000:FM"));
        // The amount's display role is empty, and its text comes only from the column's delegate.
        QCOMPARE(g.testo(1, 2), QString()); // shown through the display format only
        QCOMPARE(g.mostrato(1, 2), QStringLiteral("1.000,50"));
    }

    // Each of these texts is refused before it reaches the model.
    void valoreNonAmmesso_data()
    {
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("testo");
        QTest::newRow("text in a number") << 1 << "trenta";
        QTest::newRow("decimals in a number") << 1 << "3,5";
        QTest::newRow("text in an amount") << 2 << "molti";
    }
    void valoreNonAmmesso()
    {
        QFETCH(int, colonna);
        QFETCH(QString, testo);
        DatabaseDiProva database(Tabella);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Griglia g;
        // The text the cell had before is kept to show that the refused value leaves the cell and
        // the row's modified state untouched.
        const QString prima = g.cella(0, colonna).data(Qt::EditRole).toString();
        g.scrivi(0, colonna, testo);
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QVERIFY(dialoghi.messaggi[0].testo.contains(QStringLiteral("13 - Tipo non corrispondente")));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Critica);
        QCOMPARE(g.cella(0, colonna).data(Qt::EditRole).toString(), prima);
        QVERIFY(!g.modello.modificata(0));
    }

    void rigaRifiutataResta()
    {
        DatabaseDiProva database(Tabella);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Griglia g;
        // The model accepts 'X'; the trigger rifiutaX aborts the UPDATE only when the row is left.
        g.scrivi(1, 0, QStringLiteral("X"));
        g.vaiAllaRiga(0);
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QVERIFY(dialoghi.messaggi[0].testo.contains(QStringLiteral("nome rifiutato")));
        // After the refusal the current row goes back to the row that could not be written, which
        // still holds its pending 'X'.
        QCOMPARE(g.vista.currentIndex().row(), 1); // back on the refused row
        QCOMPARE(g.testo(1, 0), QStringLiteral("X"));
        QVERIFY(g.modello.modificata(1));
        QCOMPARE(righe(database), QStringLiteral("1:Uno:10:12345000:DF 2:Due:-:-:FM"));

        // salvaModifiche tries the same write again, fails, and shows a second message.
        QVERIFY(!g.vista.salvaModifiche()); // closing cannot write it either
        QCOMPARE(dialoghi.messaggi.size(), 2);

        // Escape drops the pending change of the current row and restores "Due"; with nothing
        // pending, salvaModifiche then succeeds.
        g.tasto(Qt::Key_Escape); // drops the change
        QCOMPARE(g.testo(1, 0), QStringLiteral("Due"));
        QVERIFY(!g.modello.haModifiche());
        QVERIFY(g.vista.salvaModifiche());
    }

    void nuovaRigaRifiutataEAnnullata()
    {
        DatabaseDiProva database(Tabella);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Griglia g;
        // A new row named 'X' is refused by the INSERT trigger and still counts in righeDati as a
        // pending row; Escape removes it, leaving 2 data rows plus the row that adds.
        g.scrivi(2, 0, QStringLiteral("X"));
        QVERIFY(!g.vista.salvaModifiche());
        QCOMPARE(g.modello.righeDati(), 3);
        g.tasto(Qt::Key_Escape);
        QCOMPARE(g.modello.righeDati(), 2);
        QCOMPARE(g.modello.rowCount(), 3);
        QCOMPARE(righe(database), QStringLiteral("1:Uno:10:12345000:DF 2:Due:-:-:FM"));
    }

    void chiusuraPrendeLaCellaInModifica()
    {
        DatabaseDiProva database(Tabella);
        database.apriComeConnessioneProgramma();
        Griglia g;
        // The editor is left open, not confirmed; salvaModifiche still takes its text before
        // writing.
        QVERIFY(scriviNellaCella(&g.vista, g.cella(0, 0), QStringLiteral("Primo"), false)); // not confirmed
        QVERIFY(g.vista.salvaModifiche());
        QCOMPARE(righe(database), QStringLiteral("1:Primo:10:12345000:DF 2:Due:-:-:FM"));
    }

    // Several pending rows are written together or not at all.
    void piuRigheInUnaTransazione()
    {
        // Works on the model alone, with no view. setData on index 2, the row that adds, creates a
        // pending new row. The failing INSERT makes scriviModifiche throw, and the update of row 0
        // is not written either.
        DatabaseDiProva database(Tabella);
        database.apriComeConnessioneProgramma();
        ui::ModelloTabellaDati modello(modMain::ConnessioneDB(), descrizione());
        modello.carica();
        modello.setData(modello.index(0, 0), QStringLiteral("Primo"));
        modello.setData(modello.index(2, 0), QStringLiteral("X"));
        QVERIFY_THROWS_EXCEPTION(Errore, modello.scriviModifiche());
        QCOMPARE(righe(database), QStringLiteral("1:Uno:10:12345000:DF 2:Due:-:-:FM"));
        QVERIFY(modello.modificata(0));
        QVERIFY(!modello.chiave(2));

        modello.setData(modello.index(2, 0), QStringLiteral("Tre"));
        modello.scriviModifiche();
        QCOMPARE(righe(database), QStringLiteral("1:Primo:10:12345000:DF 2:Due:-:-:FM 3:Tre:-:-:DF"));
        QVERIFY(!modello.haModifiche());
    }

    // The alternate values cycle DF to FM and back, an empty cell takes the first one, and a text
    // not in the list is left as it is.
    void alterna_data()
    {
        QTest::addColumn<QString>("prima");
        QTest::addColumn<QString>("dopo");
        QTest::newRow("empty") << "" << "DF";
        QTest::newRow("DF") << "DF" << "FM";
        QTest::newRow("FM") << "FM" << "DF";
        QTest::newRow("other text stays") << "XX" << "XX";
    }
    void alterna()
    {
        QFETCH(QString, prima);
        QFETCH(QString, dopo);
        // The UPDATE appended to Tabella sets row 1's Base before the grid loads; for "empty" it
        // stores ''.
        DatabaseDiProva database(Tabella + QStringLiteral("UPDATE Prova SET Base = '%1' WHERE IDProva = 1;").arg(prima));
        database.apriComeConnessioneProgramma();
        Griglia g;
        g.clicSullaCella(0, 3);
        g.tasto(Qt::Key_Return);
        QCOMPARE(g.testo(0, 3), dopo);

        // The button at the right of the cell does the same, on any row.
        const QRect cella = g.vista.visualRect(g.cella(1, 3));
        // A click 3 pixels inside the right edge hits the cell's button, which steps the second
        // row from FM to DF and makes that row current.
        clic(g.vista.viewport(), QPoint(cella.right() - 3, cella.center().y()));
        QCOMPARE(g.testo(1, 3), QStringLiteral("DF"));
        QCoreApplication::processEvents();
        // Moving to the second row has written the first row's change; the second row's change
        // stays pending until salvaModifiche.
        QCOMPARE(righe(database), QStringLiteral("1:Uno:10:12345000:%1 2:Due:-:-:FM").arg(dopo));
        QVERIFY(g.vista.salvaModifiche());
        QCOMPARE(righe(database), QStringLiteral("1:Uno:10:12345000:%1 2:Due:-:-:DF").arg(dopo));
    }

    void eliminazione()
    {
        DatabaseDiProva database(Tabella);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Griglia g;
        g.vista.setWindowTitle(QStringLiteral("Prove"));
        // Delete acts on rows only when the whole row is selected through its selector; the
        // refusal message takes the view's window title as its title.
        clicSulSelettoreDiRiga(&g.vista, 0);
        QVERIFY(g.vista.selectionModel()->isRowSelected(0, {}));
        g.tasto(Qt::Key_Delete);
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("La prima riga resta."));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Prove"));
        QCOMPARE(g.testo(0, 0), QStringLiteral("Uno"));

        clicSulSelettoreDiRiga(&g.vista, 1);
        QCOMPARE(g.vista.currentIndex().row(), 1);
        g.tasto(Qt::Key_Delete);
        // The deletion reaches the database at once, with no save, and the model drops the row.
        QCOMPARE(righe(database), QStringLiteral("1:Uno:10:12345000:DF"));
        QCOMPARE(g.modello.rowCount(), 2);

        // After the deletion the row that adds is at index 1; Delete on it does nothing and shows
        // no message.
        clicSulSelettoreDiRiga(&g.vista, 1); // the row that adds: nothing to delete
        g.tasto(Qt::Key_Delete);
        QCOMPARE(g.modello.rowCount(), 2);
        QCOMPARE(dialoghi.messaggi.size(), 1);
    }

    // Canc on a cell clears it (a number or an amount becomes NULL); a locked cell and the row that
    // adds stay as they are. Nothing is deleted.
    void cancSvuotaLaCella_data()
    {
        QTest::addColumn<int>("riga");
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("attese");
        QTest::newRow("text") << 1 << 0 << "1:Uno:10:12345000:DF 2::-:-:FM";
        QTest::newRow("number") << 0 << 1 << "1:Uno:-:12345000:DF 2:Due:-:-:FM";
        QTest::newRow("amount") << 0 << 2 << "1:Uno:10:-:DF 2:Due:-:-:FM";
        QTest::newRow("locked") << 0 << 3 << "1:Uno:10:12345000:DF 2:Due:-:-:FM";
        QTest::newRow("row that adds") << 2 << 0 << "1:Uno:10:12345000:DF 2:Due:-:-:FM";
    }
    // A clicked cell, rather than a selected row, makes Delete clear its contents. Text becomes an
    // empty string ("2::"), and numbers and amounts become NULL ("-"). rowCount staying at 3 shows
    // no row was deleted or added.
    void cancSvuotaLaCella()
    {
        QFETCH(int, riga);
        QFETCH(int, colonna);
        QFETCH(QString, attese);
        DatabaseDiProva database(Tabella);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Griglia g;
        g.clicSullaCella(riga, colonna);
        g.tasto(Qt::Key_Delete);
        QCOMPARE(g.modello.rowCount(), 3);
        QVERIFY(g.vista.salvaModifiche());
        QCOMPARE(righe(database), attese);
        QVERIFY(dialoghi.messaggi.isEmpty());
    }
};

QV_REGISTER_TEST(tst_ModelloTabellaDati);
#include "tst_ModelloTabellaDati.moc"
