/*
 * Tests the record pick list dialog that searches open, and its list model. Elenco builds a
 * three-row list the way searches fill it: columns with width shares, rows whose keys end in "x",
 * sorted by the first column with row 0 highlighted. The outcome is read from
 * contesto().idRecordSelezionato. init sets it to 55 so the reset to -2 on opening shows up. The
 * tests cover the dialog's look, each way of closing, clicks against keyboard moves, typing to
 * find, double clicks, header sorting, collation, key parsing, modal use, rows from a query and
 * column widths.
 */
#include "support/ComandiFinestra.h"
#include "support/DatabaseDiProva.h"
#include "support/GestiUtente.h"
#include "support/PausaDiTastiera.h"
#include "support/TestRegistry.h"
#include "support/TestiTagliati.h"

#include "core/frmSelezioneRecord.h"
#include "core/data/modMain.h"
#include "platform/ui/ModelloElencoSelezione.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTableView>

using namespace testsupport;


namespace {

// A pick list as the searches fill it: three records, sorted by name, the first highlighted.
// After sorting: 10 Bianchi, 9 rossi, 11 Verdi.
struct Elenco {
    frmSelezioneRecord finestra;
    // The dialog's table, looked up by its object name lwSelect once the rows are in.
    QTableView *lista;

    // mostra false leaves the dialog hidden, so a test can run it modally with exec instead.
    explicit Elenco(bool mostra = true)
    {
        finestra.aggiungiColonna(QStringLiteral("Nome/Ragione sociale"), 50);
        finestra.aggiungiColonna(QStringLiteral("Codice"), 30);
        // The number before the "x" in each key is the record id that a choice stores. Verdi's
        // code "100" is used later to show that codes sort as text.
        finestra.aggiungiRiga(QStringLiteral("9x"), {QStringLiteral("rossi"), QStringLiteral("9")});
        finestra.aggiungiRiga(QStringLiteral("10x"), {QStringLiteral("Bianchi"), QStringLiteral("10")});
        finestra.aggiungiRiga(QStringLiteral("11x"), {QStringLiteral("Verdi"), QStringLiteral("100")});
        // Sorting ignores case, so lowercase "rossi" lands between Bianchi and Verdi, as the
        // struct comment lists.
        finestra.ordinaPer(0);
        finestra.evidenziaPrimaRiga();
        lista = finestra.findChild<QTableView *>(QStringLiteral("lwSelect"));
        if (mostra) {
            finestra.show();
            QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        }
    }
    // Maps a sorted row back to its record id: row 0 is Bianchi (10), row 1 rossi (9), row 2 Verdi
    // (11).
    static int id(int riga) { return QList<int>{10, 9, 11}[riga]; }
    // Centre of a row's first cell in viewport coordinates, where double clicks are aimed.
    QPoint punto(int riga) const { return lista->visualRect(lista->model()->index(riga, 0)).center(); }
    void clic(int riga) { clicSullaRiga(lista, riga); }
    void doppioClic(QPoint dove) { testsupport::doppioClic(lista->viewport(), dove); }
    void tasto(Qt::Key tasto) { premi(tasto, tastieraSu(lista)); }
    void pulsante(int indice)
    {
        premi(&finestra, QStringLiteral("Command1_%1").arg(indice));
    }
    // Reads column c's shown texts in view order, so after a sort it reflects the new order.
    QStringList colonna(int c) const
    {
        QStringList testi;
        for (int r = 0; r < lista->model()->rowCount(); ++r)
            testi << lista->model()->index(r, c).data().toString();
        return testi;
    }
};

} // namespace

class tst_frmSelezioneRecord : public QObject
{
    Q_OBJECT

private slots:
    void init() { contesto().idRecordSelezionato = 55; } // an earlier search's pick

    void aspetto()
    {
        Elenco elenco;
        QCOMPARE(elenco.finestra.windowTitle(), QStringLiteral("Seleziona record"));
        QCOMPARE(elenco.finestra.findChild<QPushButton *>(QStringLiteral("Command1_0"))->text(), QStringLiteral("&Ok"));
        QCOMPARE(elenco.finestra.findChild<QPushButton *>(QStringLiteral("Command1_1"))->text(), QStringLiteral("&Annulla"));
        QVERIFY(elenco.finestra.findChild<QPushButton *>(QStringLiteral("Command1_0"))->isDefault());
        QCOMPARE(elenco.lista->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Codice"));
        QCOMPARE(elenco.colonna(0), (QStringList{"Bianchi", "rossi", "Verdi"}));
        // A share of 50 gives the first column half the list's width.
        QCOMPARE(elenco.lista->horizontalHeader()->sectionSize(0), elenco.lista->width() / 2);
        QVERIFY(elenco.lista->hasFocus());
        QCOMPARE(contesto().idRecordSelezionato, -2); // opening forgets the earlier pick
    }

    // Each way of leaving the list, with and without a row clicked first.
    void chiusura_data()
    {
        QTest::addColumn<int>("rigaCliccata"); // -1: none
        QTest::addColumn<QString>("uscita");
        QTest::addColumn<int>("risultato");
        QTest::addColumn<bool>("accettata");
        // With no click, Ok or Enter takes the highlighted first row, Bianchi, so 10 is stored.
        QTest::newRow("ok at once takes the first row") << -1 << "ok" << 10 << true;
        QTest::newRow("enter at once") << -1 << "enter" << 10 << true;
        QTest::newRow("ok after a click") << 2 << "ok" << 11 << true;
        QTest::newRow("enter after a click") << 1 << "enter" << 9 << true;
        // Annulla and Esc reject and put back -2, even after a click had stored 11.
        QTest::newRow("annulla after a click") << 2 << "annulla" << -2 << false;
        QTest::newRow("esc after a click") << 2 << "esc" << -2 << false;
        // Closing from the window manager rejects but keeps the id the click already stored (9).
        // Without a click it stays -2.
        QTest::newRow("close after a click keeps it") << 1 << "close" << 9 << false;
        QTest::newRow("close without a click") << -1 << "close" << -2 << false;
    }
    void chiusura()
    {
        QFETCH(int, rigaCliccata);
        QFETCH(QString, uscita);
        QFETCH(int, risultato);
        QFETCH(bool, accettata);
        Elenco elenco;
        if (rigaCliccata >= 0) {
            elenco.clic(rigaCliccata);
            // The click stores the row's id before any button is pressed, as the next check shows.
            QCOMPARE(elenco.finestra.valoreSelezionato(), Elenco::id(rigaCliccata));
            QCOMPARE(contesto().idRecordSelezionato, elenco.finestra.valoreSelezionato()); // at once
        }
        if (uscita == QLatin1String("ok"))
            elenco.pulsante(0);
        else if (uscita == QLatin1String("annulla"))
            elenco.pulsante(1);
        else if (uscita == QLatin1String("enter"))
            elenco.tasto(Qt::Key_Return);
        else if (uscita == QLatin1String("esc"))
            elenco.tasto(Qt::Key_Escape);
        else
            chiudiDalGestore(&elenco.finestra);
        QVERIFY(!elenco.finestra.isVisible());
        QCOMPARE(contesto().idRecordSelezionato, risultato);
        QCOMPARE(elenco.finestra.result(), accettata ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }

    // The clicked row wins over a highlight moved by the keyboard; without a click the highlight counts.
    void clicContaPiuDellaTastiera()
    {
        Elenco elenco;
        // The click on Verdi stores 11. Two Up moves bring the highlight to row 0, yet Ok still
        // stores 11.
        elenco.clic(2);
        elenco.tasto(Qt::Key_Up);
        elenco.tasto(Qt::Key_Up);
        QCOMPARE(elenco.lista->currentIndex().row(), 0);
        elenco.pulsante(0);
        QCOMPARE(contesto().idRecordSelezionato, 11);

        Elenco tastiera;
        // Without a click, Down moves the highlight to rossi but stores nothing (-2). Enter then
        // takes the highlighted row's id, 9.
        tastiera.tasto(Qt::Key_Down);
        QCOMPARE(contesto().idRecordSelezionato, -2);
        tastiera.tasto(Qt::Key_Return);
        QCOMPARE(contesto().idRecordSelezionato, 9);
    }

    // Typing a text's beginning moves to the first row that starts with it, case aside.
    void digitareTrovaLaRiga()
    {
        Elenco elenco;
        const PausaDiTastiera inUnaVolta;
        // "ver" matches "Verdi" in row 2 even though the typed letters are lowercase.
        digita(elenco.lista, QStringLiteral("ver"));
        QCOMPARE(elenco.lista->currentIndex().row(), 2);
        elenco.tasto(Qt::Key_Return);
        QCOMPARE(contesto().idRecordSelezionato, 11);
    }

    void doppioClic()
    {
        Elenco elenco;
        elenco.doppioClic(elenco.punto(2));
        QVERIFY(!elenco.finestra.isVisible());
        QCOMPARE(contesto().idRecordSelezionato, 11);
        QCOMPARE(elenco.finestra.result(), int(QDialog::Accepted));

        // On the empty part of the list with no row ever clicked: nothing chosen.
        Elenco vuoto;
        // Three pixels above the viewport's bottom lies below the three rows, as the next check
        // confirms.
        const QPoint sottoLeRighe(5, vuoto.lista->viewport()->height() - 3);
        QVERIFY(!vuoto.lista->indexAt(sottoLeRighe).isValid());
        vuoto.doppioClic(sottoLeRighe);
        QVERIFY(!vuoto.finestra.isVisible());
        // The dialog still closes, and nothing is stored because no row was clicked.
        QCOMPARE(contesto().idRecordSelezionato, -2);
    }

    void intestazioneOrdinaSempreCrescente()
    {
        Elenco elenco;
        elenco.clic(0); // Bianchi stays highlighted through the sorts
        QHeaderView *intestazione = elenco.lista->horizontalHeader();
        // Five pixels into the second column's header section, halfway down the header.
        const QPoint secondaColonna(intestazione->sectionViewportPosition(1) + 5, intestazione->height() / 2);
        testsupport::clic(intestazione->viewport(), secondaColonna);
        // Codes compare as text, so "100" comes between "10" and "9".
        QCOMPARE(elenco.colonna(1), (QStringList{"10", "100", "9"})); // numbers sort as text
        // A second click on the same header does not reverse the order; it stays ascending.
        testsupport::clic(intestazione->viewport(), secondaColonna);
        QCOMPARE(elenco.colonna(1), (QStringList{"10", "100", "9"}));
        // The highlight follows the Bianchi record through both sorts instead of staying on a row
        // number.
        QCOMPARE(elenco.lista->currentIndex().data().toString(), QStringLiteral("Bianchi"));
        testsupport::clic(intestazione->viewport(), QPoint(5, intestazione->height() / 2));
        QCOMPARE(elenco.colonna(0), (QStringList{"Bianchi", "rossi", "Verdi"}));
    }

    void ordinamentoSenzaMaiuscoleNeAccenti()
    {
        ui::ModelloElencoSelezione modello;
        modello.aggiungiColonna(QStringLiteral("Comune"));
        for (const char *nome : {"Beta", "Castelnuovo di Sotto", "alfa2", "Àlfa", "Osimo", "castelnuovo Berardenga",
                                 "alfa", "Cèsena", "Ōsaka", "CASTELNUOVO"})
            modello.aggiungiRiga(QStringLiteral("1x"), {QString::fromUtf8(nome)});
        // Case and accents are ignored: "Àlfa" and "alfa" compare equal, and "Ōsaka" precedes
        // "Osimo" because a comes before i. "CASTELNUOVO" sorts first among the three Castelnuovo
        // entries because it is their shared beginning.
        modello.sort(0);
        QStringList ordine;
        for (int r = 0; r < modello.rowCount(); ++r)
            ordine << modello.testo(r, 0);
        // Equal texts keep the order they came in; long common beginnings are told apart further on.
        QCOMPARE(ordine, (QStringList{QStringLiteral("Àlfa"), "alfa", "alfa2", "Beta", "CASTELNUOVO",
                                      "castelnuovo Berardenga", "Castelnuovo di Sotto", QStringLiteral("Cèsena"),
                                      QStringLiteral("Ōsaka"), "Osimo"}));
    }

    void chiaveNonNumerica_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<qint64>("id");
        // The id is the number before the "x": "125x" gives 125. Text that is not a number gives
        // 0, and "-1x" gives -1.
        QTest::newRow("record") << "125x" << qint64(125);
        QTest::newRow("not a number") << "abcx" << qint64(0);
        QTest::newRow("only the letter") << "x" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("negative") << "-1x" << qint64(-1);
    }
    void chiaveNonNumerica()
    {
        QFETCH(QString, chiave);
        QFETCH(qint64, id);
        QCOMPARE(ui::ModelloElencoSelezione::idDaChiave(chiave), id);
        // The reverse conversion is checked only for positive ids: 125 must give back "125x".
        if (id > 0)
            QCOMPARE(ui::ModelloElencoSelezione::chiaveDaId(id), chiave);
    }

    // A key that is no number gives 0, which the searches take as nothing chosen.
    void okSuChiaveNonNumerica()
    {
        frmSelezioneRecord finestra;
        finestra.aggiungiColonna(QStringLiteral("Nome"), 100);
        finestra.aggiungiRiga(QStringLiteral("7x"), {QStringLiteral("beta")});
        finestra.aggiungiRiga(QStringLiteral("Ax"), {QStringLiteral("alfa")});
        finestra.ordinaPer(0);
        finestra.evidenziaPrimaRiga();
        finestra.show();
        // Ok is called directly. After sorting, "alfa" with key "Ax" is the highlighted row, so 0
        // is stored.
        finestra.Command1_Click(0);
        QCOMPARE(contesto().idRecordSelezionato, 0);
    }

    // Modal as the searches show it: the search waits and the hourglass gives way while it is open.
    void modaleConCursoreNormale()
    {
        Elenco elenco(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Qt::CursorShape durante = Qt::WaitCursor;
        // The single shot runs inside exec's event loop. It records the cursor while the dialog is
        // open, then clicks rossi and presses Ok.
        QTimer::singleShot(0, &elenco.finestra, [&] {
            durante = QApplication::overrideCursor()->shape();
            elenco.clic(1);
            elenco.pulsante(0);
        });
        QCOMPARE(elenco.finestra.exec(), int(QDialog::Accepted));
        QApplication::restoreOverrideCursor();
        QCOMPARE(durante, Qt::ArrowCursor);
        // After the test's own restore no override cursor is left, so the dialog undid any cursor
        // change it made.
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(contesto().idRecordSelezionato, 9);
    }

    // Rows straight from a statement, a NULL shown as the caller wants it, texts beyond ASCII whole.
    void righeDaQuery()
    {
        DatabaseDiProva database(QStringLiteral("INSERT INTO Clienti (IDCliente, Cliente, Telefono) VALUES "
                                                "(4, 'Zeta', '02 1'), (8, 'Àlfa Città', NULL);"));
        database.apriComeConnessioneProgramma();
        auto query = modMain::ConnessioneDB().prepara(QStringLiteral("SELECT IDCliente, Cliente, Telefono FROM Clienti"));
        frmSelezioneRecord finestra;
        finestra.aggiungiColonna(QStringLiteral("Nome/Ragione sociale"), 50);
        finestra.aggiungiColonna(QStringLiteral("Telefono"), 50);
        // Column 0 of the query gives the key, and columns 1 and 2 are shown. A NULL is shown as
        // the " " passed in.
        finestra.aggiungiRighe(query, 0, {1, 2}, QStringLiteral(" "));
        finestra.ordinaPer(0);
        finestra.evidenziaPrimaRiga();
        auto *modello = finestra.modello();
        QCOMPARE(modello->rowCount(), 2);
        // IDCliente 8 becomes key "8x". "Àlfa Città" sorts before "Zeta" and keeps its non-ASCII
        // letters.
        QCOMPARE(modello->chiave(0), QStringLiteral("8x"));
        QCOMPARE(modello->testo(0, 0), QStringLiteral("Àlfa Città"));
        QCOMPARE(modello->testo(0, 1), QStringLiteral(" "));
        QCOMPARE(modello->testo(1, 0), QStringLiteral("Zeta"));
        QCOMPARE(modello->testo(1, 1), QStringLiteral("02 1"));
        finestra.show();
        finestra.Command1_Click(0);
        QCOMPARE(contesto().idRecordSelezionato, 8);
        // This class has no cleanup, so the test closes the connection it opened.
        modMain::ChiudiConnessione();
    }

    // A text wider than its column's share widens the column, the share staying the least width;
    // a list started again for a new search has its shares back.
    void colonneLargheQuantoITesti_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::newRow("plain letters") << QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
        QTest::newRow("accented letters") << QStringLiteral("ÀÈÌÒÙ ÀÈÌÒÙ ÀÈÌÒÙ ÀÈÌÒÙ ÀÈÌÒÙ ÀÈÌÒÙ");
        QTest::newRow("beyond Latin-1") << QStringLiteral("€ 1.000.000 – € 2.000.000 – € 3.000.000");
    }
    void colonneLargheQuantoITesti()
    {
        QFETCH(QString, testo);
        frmSelezioneRecord finestra;
        finestra.aggiungiColonna(QStringLiteral("Nome/Ragione sociale"), 50);
        finestra.aggiungiColonna(QStringLiteral("Codice"), 30);
        finestra.aggiungiRiga(QStringLiteral("1x"), {QStringLiteral("Bianchi"), testo});
        finestra.aggiungiRiga(QStringLiteral("2x"), {QStringLiteral("Rossi"), QStringLiteral("9")});
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        auto *lista = finestra.findChild<QTableView *>(QStringLiteral("lwSelect"));
        // The wide text sits in the second column, so the first keeps exactly its half share.
        QCOMPARE(lista->horizontalHeader()->sectionSize(0), lista->width() / 2);
        // The second column grows past its 30 percent share to fit the text, and testiTagliati
        // then finds no clipped text anywhere in the dialog.
        QVERIFY(lista->horizontalHeader()->sectionSize(1) > lista->width() * 30 / 100);
        QCOMPARE(testiTagliati(&finestra).join(QStringLiteral(" | ")), QString());

        finestra.hide();
        // ricomincia empties the list for a new search. With only short texts, the second column
        // returns to exactly its share.
        finestra.ricomincia();
        finestra.aggiungiRiga(QStringLiteral("3x"), {QStringLiteral("Verdi"), QStringLiteral("10")});
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        QCOMPARE(lista->horizontalHeader()->sectionSize(1), lista->width() * 30 / 100);
    }
};

QV_REGISTER_TEST(tst_frmSelezioneRecord);
#include "tst_frmSelezioneRecord.moc"
