/*
 * Drives the payment-mode window through its grid as a user would, against a throwaway database
 * opened as the program's connection, and checks both what the grid shows and what lands in the
 * ModalitaPagamento table. Each test builds its database from DueModalita plus optional extra SQL,
 * then builds a Finestra helper that shows the window and finds its grid, and acts through the
 * support helpers' clicks and keys. DialoghiScriptati captures the messages the window would show,
 * so tests can assert their text, title and icon without a user. The modalita helper flattens the
 * whole table into one string, so a single comparison covers every row after saving. init resets
 * settings and cleanup closes the program connection, so no test inherits another's state.
 */
#include "support/ComandiFinestra.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"
#include "support/ScritturaGriglia.h"
#include "support/FinestraPrincipale.h"

#include "articles/frmModalitaPagamento.h"
#include "articles/data/modModalitaPagamento.h"
#include "core/data/modMain.h"
#include "platform/ui/GrigliaDati.h"
#include "platform/ui/ModelloTabellaDati.h"
#include "platform/ui/PrecedenzaTastiAccesso.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace testsupport;

namespace {
// Only two modes, so that "the last one" is easy to reach; the schedule's placeholder first.
const QString DueModalita = QStringLiteral(
    "DELETE FROM ModalitaPagamento WHERE IDModalitaPagamento > 2;"
    "INSERT INTO ModalitaPagamento (IDModalitaPagamento) VALUES (-1);");

// Lists every mode ordered by key as "id:description:GG-1:GG-2:DF-FM", joined by spaces, with '-'
// for NULL; for example, the placeholder row that DueModalita inserts reads "-1:-:-:-:-". Only
// GG-1 and GG-2 of the day columns appear, so changes to GG-3 through GG-6 are checked with their
// own queries.
QString modalita(const DatabaseDiProva &database)
{
    return database.valore(QStringLiteral(
        "SELECT group_concat(IDModalitaPagamento || ':' || ifnull(ModalitaPagamento, '-') || ':' || ifnull(\"GG-1\", '-') || ':' "
        "|| ifnull(\"GG-2\", '-') || ':' || ifnull(\"DF-FM\", '-'), ' ') FROM (SELECT * FROM ModalitaPagamento ORDER BY IDModalitaPagamento)"));
}
} // namespace

class tst_frmModalitaPagamento : public QObject
{
    Q_OBJECT

    struct Finestra {
        // Declared first because members initialise in declaration order: the initialisers of
        // griglia and modello below read this window.
        frmModalitaPagamento finestra;
        // The window must contain a grid named DataGrid1, because the next initialiser reads its
        // model.
        ui::GrigliaDati *griglia = finestra.findChild<ui::GrigliaDati *>(QStringLiteral("DataGrid1"));
        ui::ModelloTabellaDati *modello = griglia->modello();
        // Showing the window in the constructor gives the grid real geometry, which visualRect and
        // the click helpers need.
        Finestra() { finestra.show(); }
        QString testo(int riga, int colonna) const { return modello->index(riga, colonna).data().toString(); }
        // Returns the first data row whose column 0 text equals descrizione, or -1 if none
        // matches; righeDati bounds the search, so the empty line for a new mode is not searched.
        int riga(const QString &descrizione) const
        {
            for (int r = 0; r < modello->righeDati(); ++r)
                if (testo(r, 0) == descrizione)
                    return r;
            return -1;
        }
        void scrivi(int riga, int colonna, const QString &testo)
        {
            // On failure QVERIFY returns only from this helper and marks the test failed; the
            // calling test goes on running.
            QVERIFY(scriviNellaCella(griglia, modello->index(riga, colonna), testo));
        }
        void clicSullaCella(int riga, int colonna)
        {
            // visualRect is in viewport coordinates, so the click goes to the viewport at the
            // cell's centre.
            clic(griglia->viewport(), griglia->visualRect(modello->index(riga, colonna)).center());
        }
        void tasto(Qt::Key tasto) { premi(tasto, tastieraSu(griglia)); }
        // With "&Elimina" on the current row, or with Canc on the row selected by its row header.
        void elimina(int riga, bool conCanc = false)
        {
            // Canc deletes only when the whole row is selected through its header; on a plain cell
            // it clears the cell instead, as cancSvuotaLaCella shows.
            if (conCanc) {
                clicSulSelettoreDiRiga(griglia, riga);
                tasto(Qt::Key_Delete);
                return;
            }
            clicSullaCella(riga, 0);
            // The Elimina command is the button named cmdNuova_2; it acts on the row made current
            // by the click above.
            premi(&finestra, QStringLiteral("cmdNuova_2"));
        }
    };

private slots:
    void init() { azzeraImpostazioni(); }
    void cleanup() { modMain::ChiudiConnessione(); }

    void colonneEOrdine()
    {
        DatabaseDiProva database(DueModalita);
        database.apriComeConnessioneProgramma();
        Finestra f;
        QCOMPARE(f.finestra.windowTitle(), QStringLiteral("Modalita pagamento"));
        // Nine columns: the description, six day columns, DF-FM and the hidden key, in the order
        // checked below.
        QCOMPARE(f.modello->columnCount(), 9);
        QStringList intestazioni;
        for (int c = 0; c < 9; ++c)
            intestazioni << f.modello->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(intestazioni.join(QLatin1Char(' ')), QStringLiteral("ModalitaPagamento GG-1 GG-2 GG-3 GG-4 GG-5 GG-6 DF-FM IDModalitaPagamento"));
        QVERIFY(f.griglia->isColumnHidden(8));
        QVERIFY(!f.griglia->isColumnHidden(7));
        // DF-FM cannot be edited through the model; it changes only by stepping, as
        // cambiIndicatoDFFM shows.
        QVERIFY(!(f.modello->flags(f.modello->index(0, 7)) & Qt::ItemIsEditable));
        // By description: the placeholder, without one, comes first with empty cells.
        QCOMPARE(f.modello->chiave(0), std::optional<qint64>(-1));
        QCOMPARE(f.testo(0, 0), QString());
        QCOMPARE(f.testo(0, 7), QString());
        QCOMPARE(f.testo(1, 0), QStringLiteral("RIMESSA DIRETTA"));
        // Row 2 is "RIMESSA DIRETTA 30 GG D.F.", whose GG-1 holds 30.
        QCOMPARE(f.testo(2, 1), QStringLiteral("30"));
    }

    void nuovaModalitaConLaSolaDescrizione()
    {
        DatabaseDiProva database(DueModalita);
        database.apriComeConnessioneProgramma();
        Finestra f;
        // With three data rows (keys -1, 1 and 2), row 3 is the empty line, so writing there
        // starts a new mode.
        f.scrivi(3, 0, QStringLiteral("CONTANTI"));
        // Moving down leaves the new row, and leaving it commits it; processEvents lets queued
        // work finish before the table is read.
        f.tasto(Qt::Key_Down);
        QCoreApplication::processEvents();
        // DueModalita deleted keys above 2, yet the new mode gets 8, not 3. Its unset days stay
        // NULL and DF-FM starts as DF.
        QCOMPARE(modalita(database), QStringLiteral("-1:-:-:-:- 1:RIMESSA DIRETTA:0:-:DF 2:RIMESSA DIRETTA 30 GG D.F.:30:-:DF 8:CONTANTI:-:-:DF")); // keys are never reused
    }

    void cambiIndicatoDFFM()
    {
        DatabaseDiProva database(DueModalita);
        database.apriComeConnessioneProgramma();
        Finestra f;
        const int riga = f.riga(QStringLiteral("RIMESSA DIRETTA"));
        // The small button at the right of the cell steps it; so does Enter on it.
        const QRect cella = f.griglia->visualRect(f.modello->index(riga, 7));
        // Clicks 3 pixels inside the cell's right edge, where the stepping button sits.
        clic(f.griglia->viewport(), QPoint(cella.right() - 3, cella.center().y()));
        QCOMPARE(f.testo(riga, 7), QStringLiteral("FM"));
        f.clicSullaCella(riga, 7);
        f.tasto(Qt::Key_Enter);
        // The values alternate: DF becomes FM on the click, DF on this Enter and FM again on the
        // next.
        QCOMPARE(f.testo(riga, 7), QStringLiteral("DF"));
        f.tasto(Qt::Key_Enter);
        digita(f.griglia, QStringLiteral("xy")); // typing does not reach the locked cell
        QCOMPARE(f.testo(riga, 7), QStringLiteral("FM"));
        f.scrivi(riga, 2, QStringLiteral("60"));
        // cmdAzioni_0 is the Chiudi button; closing saves, so the window hides and both FM and
        // GG-2 = 60 reach the table.
        premi(&f.finestra, QStringLiteral("cmdAzioni_0"));
        QVERIFY(!f.finestra.isVisible());
        QCOMPARE(modalita(database), QStringLiteral("-1:-:-:-:- 1:RIMESSA DIRETTA:0:60:FM 2:RIMESSA DIRETTA 30 GG D.F.:30:-:DF"));
    }

    void eliminazioniRifiutate_data()
    {
        QTest::addColumn<QString>("fissa");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<bool>("conCanc");
        const QString usata = QStringLiteral("La modalità di pagamento è utilizzata da clienti o documenti e non può essere eliminata.");
        // Each case supplies the extra SQL, the key of the row to delete and the expected refusal,
        // empty when deletion must succeed.
        const struct {
            const char *nome;
            QString fissa;
            qint64 id;
            QString motivo;
        } casi[] = {
            {"placeholder", {}, -1, QStringLiteral("Questa riga è riservata allo scadenzario e non può essere eliminata.")},
            {"a customer's", QStringLiteral("INSERT INTO Clienti (Cliente, IDpagamento) VALUES ('Rossi', 2);"), 2, usata},
            {"an invoice's", QStringLiteral("INSERT INTO Fatture (IDmodalitaPagamento) VALUES (2);"), 2, usata},
            {"a delivery note's", QStringLiteral("INSERT INTO Bolle (IDmodalitaPagamento) VALUES (2);"), 2, usata},
            {"a pro-forma's", QStringLiteral("INSERT INTO Proforma (IDmodalitaPagamento) VALUES (2);"), 2, usata},
            {"the last one", QStringLiteral("DELETE FROM ModalitaPagamento WHERE IDModalitaPagamento = 1;"), 2,
             QStringLiteral("Deve esistere almeno una modalità di pagamento: l'ultima non può essere eliminata.")},
            {"unused", {}, 2, {}},
        };
        // Every case is run with both delete gestures, which gives 14 data rows from the 7 cases.
        for (const auto &caso : casi) {
            QTest::addRow("%s, Elimina", caso.nome) << caso.fissa << caso.id << caso.motivo << false;
            QTest::addRow("%s, Canc on the selected row", caso.nome) << caso.fissa << caso.id << caso.motivo << true;
        }
    }
    void eliminazioniRifiutate()
    {
        QFETCH(QString, fissa);
        QFETCH(qint64, id);
        QFETCH(QString, motivo);
        QFETCH(bool, conCanc);
        // The extra SQL runs after DueModalita. For "the last one", deleting key 1 leaves key 2 as
        // the only mode, so the placeholder does not count toward the required one.
        DatabaseDiProva database(DueModalita + fissa);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        const QString prima = modalita(database);
        int riga = -1;
        // Finds the row by key, not by description, because the placeholder has none; riga stays
        // -1 if no row has the key.
        for (int r = 0; r < f.modello->righeDati(); ++r)
            if (f.modello->chiave(r) == id)
                riga = r;
        f.elimina(riga, conCanc);
        // Deletion is judged from the table itself: a count of "0" for the key means the row is
        // gone.
        const bool eliminata = database.valore(QStringLiteral("SELECT COUNT(*) FROM ModalitaPagamento WHERE IDModalitaPagamento = %1").arg(id)) == QStringLiteral("0");
        // An empty motivo means the delete must go through with no message at all.
        if (motivo.isEmpty()) {
            QVERIFY(dialoghi.messaggi.isEmpty());
            QVERIFY(eliminata);
            return;
        }
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, motivo);
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Modalita pagamento"));
        // A refusal must leave the table exactly as the snapshot taken before the gesture.
        QCOMPARE(modalita(database), prima);
    }

    // Canc in a cell clears that cell, as in any grid; the payment mode stays.
    void cancSvuotaLaCella()
    {
        DatabaseDiProva database(DueModalita);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        const int riga = f.riga(QStringLiteral("RIMESSA DIRETTA 30 GG D.F."));
        f.clicSullaCella(riga, 1);
        f.tasto(Qt::Key_Delete);
        QCOMPARE(f.testo(riga, 1), QString());
        // The count is still three, so the mode survived; only its GG-1 cell was cleared.
        QCOMPARE(f.modello->righeDati(), 3);
        f.clicSullaCella(riga, 7);
        f.tasto(Qt::Key_Delete); // the locked column keeps its text
        QCOMPARE(f.testo(riga, 7), QStringLiteral("DF"));

        // A row selected and then left for one of its cells is no longer deleted by Canc.
        f.clicSullaCella(riga, 1);
        // Selecting the row header and then pressing Left makes column 0 the current cell, so the
        // next Canc clears only that cell.
        clicSulSelettoreDiRiga(f.griglia, riga);
        f.tasto(Qt::Key_Left);
        f.tasto(Qt::Key_Delete);
        QCOMPARE(f.testo(riga, 0), QString());
        QCOMPARE(f.modello->righeDati(), 3);
        // A description is put back before closing, and the saved row then shows it.
        f.scrivi(riga, 0, QStringLiteral("RIMESSA 30"));

        premi(&f.finestra, QStringLiteral("cmdAzioni_0"));
        QVERIFY(!f.finestra.isVisible());
        QVERIFY(dialoghi.messaggi.isEmpty());
        // Row 2's GG-1, cleared above from 30, is saved as NULL, while its DF-FM stays DF.
        QCOMPARE(modalita(database), QStringLiteral("-1:-:-:-:- 1:RIMESSA DIRETTA:0:-:DF 2:RIMESSA 30:-:-:DF"));
    }

    // In the main window, where the program opens it, a refusal carries the window's own caption.
    void rifiutoColTitoloDellaFinestra()
    {
        DatabaseDiProva database(DueModalita);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        QMainWindow principale;
        // The main window gets a different caption, so the test can show that the message title
        // comes from the sub-window.
        principale.setWindowTitle(QStringLiteral("Quorvel Ver.4.0.12 Anno: 2026"));
        auto *area = new QMdiArea;
        principale.setCentralWidget(area);
        principale.resize(1200, 900);
        principale.show();
        auto *finestra = new frmModalitaPagamento;
        // The main window owns the area and the area owns the sub-window, so neither raw new needs
        // a delete.
        area->addSubWindow(finestra)->show();
        auto *griglia = finestra->findChild<ui::GrigliaDati *>(QStringLiteral("DataGrid1"));
        clicSulSelettoreDiRiga(griglia, 0); // the schedule's placeholder
        premi(Qt::Key_Delete, tastieraSu(griglia));
        // The second gesture uses the Elimina button on the same row, so both refusals must reach
        // dialoghi: two messages.
        clicSullaRiga(griglia, 0);
        premi(finestra, QStringLiteral("cmdNuova_2"));
        QCOMPARE(dialoghi.messaggi.size(), 2);
        for (const auto &mostrato : std::as_const(dialoghi.messaggi)) {
            QCOMPARE(mostrato.testo, QStringLiteral("Questa riga è riservata allo scadenzario e non può essere eliminata."));
            QCOMPARE(mostrato.titolo, QStringLiteral("Modalita pagamento"));
        }
    }

    void giorniSoloNumeri()
    {
        DatabaseDiProva database(DueModalita);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        const int riga = f.riga(QStringLiteral("RIMESSA DIRETTA"));
        // Non-numeric text for a day column is refused with a critical message.
        f.scrivi(riga, 1, QStringLiteral("trenta"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Critica);
        // RIMESSA DIRETTA's GG-1 was already 0, so the cell keeps its previous value.
        QCOMPARE(f.testo(riga, 1), QStringLiteral("0"));
    }

    // The days take a count that brings a due date within the dates the program stores, and none
    // below 0: any other is refused with a message naming the column, the cell keeping its value.
    void giorniFuoriDalleDate_data()
    {
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("motivo"); // "" when taken
        // %1 is filled with the column header and %2 with the text as typed.
        const QString oltre = QStringLiteral("La colonna %1 accetta un numero di giorni da 0 a 3652058: con %2 giorni la "
                                             "scadenza cadrebbe oltre il 31/12/9999, l'ultima data che il programma "
                                             "registra.");
        // Values run from the largest 32-bit signed integer, through one that does not fit in 32
        // bits, to one just past 3652058; all get the same message.
        QTest::newRow("the largest whole number") << 1 << "2147483647" << oltre.arg("GG-1", "2147483647");
        QTest::newRow("beyond a 32-bit number") << 2 << "99999999999" << oltre.arg("GG-2", "99999999999");
        QTest::newRow("one past the span") << 6 << "3652059" << oltre.arg("GG-6", "3652059");
        // A negative count gets its own reason, not the upper-bound one.
        QTest::newRow("below 0") << 3 << "-5"
                                 << "La colonna GG-3 accetta un numero di giorni da 0 a 3652058: una rata non scade "
                                    "prima della data da cui si contano i giorni.";
        // Both ends of the range, 3652058 and 0, must be stored unchanged.
        QTest::newRow("the span itself") << 1 << "3652058" << QString();
        QTest::newRow("0") << 2 << "0" << QString();
    }
    void giorniFuoriDalleDate()
    {
        QFETCH(int, colonna);
        QFETCH(QString, digitato);
        QFETCH(QString, motivo);
        DatabaseDiProva database(DueModalita);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        const int riga = f.riga(QStringLiteral("RIMESSA DIRETTA 30 GG D.F."));
        // Writing 90 first gives a known earlier value, so the test can prove a refused entry
        // leaves it in place.
        f.scrivi(riga, colonna, QStringLiteral("90"));
        f.scrivi(riga, colonna, digitato);
        // Columns 1 to 6 are GG-1 to GG-6, so the column number builds the SQL column name
        // directly.
        const QString colonnaSql = QStringLiteral("SELECT \"GG-%1\" FROM ModalitaPagamento WHERE IDModalitaPagamento = 2").arg(colonna);
        // The window closes in both outcomes: a refused value is dropped with a message, while the
        // 90 already in the cell is saved.
        premi(&f.finestra, QStringLiteral("cmdAzioni_0"));
        QVERIFY(!f.finestra.isVisible());
        if (motivo.isEmpty()) {
            QVERIFY(dialoghi.messaggi.isEmpty());
            QCOMPARE(database.valore(colonnaSql), digitato);
            return;
        }
        QCOMPARE(dialoghi.testi(), QStringList{motivo});
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Modalita pagamento"));
        QCOMPARE(f.testo(riga, colonna), QStringLiteral("90"));
        QCOMPARE(database.valore(colonnaSql), QStringLiteral("90"));
    }

    // A number of days refused is said once, whatever left the cell: Return, Tab, a click on
    // "&Chiudi", its access key after the number or in one go with it. The message comes up as a
    // window and takes the keyboard from the cell, as a real one does; the window stays, nothing written.
    void rifiutoDettoUnaVolta_data()
    {
        QTest::addColumn<QString>("gesto");
        for (const char *gesto : {"Return", "Tab", "click on Chiudi", "Alt+C", "Alt+C in one go"})
            QTest::newRow(gesto) << QString::fromLatin1(gesto);
    }
    void rifiutoDettoUnaVolta()
    {
        QFETCH(QString, gesto);
        DatabaseDiProva database(DueModalita);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        // Messages appear as real windows here, so focus leaves the cell just as it would for a
        // user.
        dialoghi.mostraComeFinestre(true);
        FinestraPrincipale principale;
        ui::precedenzaTastiAccesso(principale.area);
        auto *finestra = new frmModalitaPagamento;
        principale.area->addSubWindow(finestra)->show();
        // Waits until the main window holds the keyboard before any key is sent.
        QVERIFY(attendiTastiera(principale.finestra));
        auto *griglia = finestra->findChild<ui::GrigliaDati *>(QStringLiteral("DataGrid1"));
        int riga = -1;
        for (int r = 0; r < griglia->modello()->righeDati(); ++r)
            if (griglia->modello()->index(r, 0).data().toString() == QLatin1String("RIMESSA DIRETTA 30 GG D.F."))
                riga = r;
        const QModelIndex cella = griglia->modello()->index(riga, 3);
        // A double click opens an editor in column 3, GG-3, and the grid exposes that editor as
        // the cell's index widget.
        doppioClic(griglia->viewport(), griglia->visualRect(cella).center());
        QWidget *editore = griglia->indexWidget(cella);
        QVERIFY(editore);
        QWindow *tastiera = tastieraSu(editore);
        // Ctrl+A selects the editor's text, so the typed digits replace it.
        premi(QKeyCombination(Qt::ControlModifier, Qt::Key_A), tastiera);
        if (gesto == QLatin1String("Alt+C in one go")) {
            // This branch sends the digits and the access key in one go, as the comment above
            // describes; tuttoInsieme lives only for this block.
            const InputInFila tuttoInsieme;
            digita(QStringLiteral("3652059"), tastiera);
            tastoDiAccesso('C', tastiera);
        } else {
            digita(QStringLiteral("3652059"), tastiera);
            if (gesto == QLatin1String("Return"))
                premi(Qt::Key_Return, tastiera);
            else if (gesto == QLatin1String("Tab"))
                premi(Qt::Key_Tab, tastiera);
            else if (gesto == QLatin1String("Alt+C"))
                tastoDiAccesso('C', tastiera);
            else
                clic(finestra->findChild<QPushButton *>(QStringLiteral("cmdAzioni_0")));
        }
        // A message shown as a window may appear only after events run, so this polls until one
        // arrives.
        QTRY_VERIFY(!dialoghi.messaggi.isEmpty());
        QCoreApplication::processEvents();
        // Joining with '|' makes any second message show up in the text, so a repeated refusal
        // fails the comparison.
        QCOMPARE(dialoghi.testi().join(u'|'), QStringLiteral("La colonna GG-3 accetta un numero di giorni da 0 a 3652058: con "
                                                             "3652059 giorni la scadenza cadrebbe oltre il 31/12/9999, "
                                                             "l'ultima data che il programma registra."));
        // The window stays open, and GG-3, NULL in DueModalita, is still NULL in the table.
        QVERIFY(finestra->isVisible());
        QCOMPARE(database.valore(QStringLiteral("SELECT ifnull(\"GG-3\", '-') FROM ModalitaPagamento WHERE IDModalitaPagamento = 2")),
                 QStringLiteral("-"));
    }

    // A change the database refuses on closing keeps the window open with the row as typed.
    void chiusuraConRigaRifiutata()
    {
        // The trigger aborts any update that sets GG-1 above 365, so saving 400 fails inside the
        // database and 90 later succeeds.
        DatabaseDiProva database(DueModalita + QStringLiteral(
                                                   "CREATE TRIGGER rifiuta BEFORE UPDATE ON ModalitaPagamento WHEN NEW.\"GG-1\" > 365 "
                                                   "BEGIN SELECT RAISE(ABORT, 'troppi giorni'); END;"));
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        const int riga = f.riga(QStringLiteral("RIMESSA DIRETTA"));
        f.scrivi(riga, 1, QStringLiteral("400"));
        premi(&f.finestra, QStringLiteral("cmdAzioni_0"));
        // The failed save leaves the window open, shows one message carrying the trigger's text
        // and keeps 400 in the cell.
        QVERIFY(f.finestra.isVisible());
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QVERIFY(dialoghi.messaggi[0].testo.contains(QStringLiteral("troppi giorni")));
        QCOMPARE(f.testo(riga, 1), QStringLiteral("400"));

        f.scrivi(riga, 1, QStringLiteral("90"));
        // Closes through chiudiDalGestore instead of the button; with the value now allowed, the
        // row is saved and the window hides.
        chiudiDalGestore(&f.finestra);
        QVERIFY(!f.finestra.isVisible());
        QCOMPARE(database.valore(QStringLiteral("SELECT \"GG-1\" FROM ModalitaPagamento WHERE IDModalitaPagamento = 1")),
                 QStringLiteral("90"));
    }
};

// Registers the class with the test runner; the moc include that follows supplies the Q_OBJECT
// code for this class, which is defined in this .cpp file.
QV_REGISTER_TEST(tst_frmModalitaPagamento);
#include "tst_frmModalitaPagamento.moc"
