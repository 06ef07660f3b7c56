/*
 * Checks the article search RicercaArticolo against four fixed articles whose bar and supplier
 * codes mix empty text and NULL. A search with no match returns -1, and one with a single match
 * returns that article's ID without showing a window. Several matches open the "Seleziona
 * articolo" pick list. Each test answers that list through a ProssimaModale handler that reads it,
 * then presses a button or a key, or closes it. The helpers elenco and righe read the list's table
 * view as one pipe-joined string per row.
 */
#include "support/ComandiFinestra.h"
#include "support/ProssimaModale.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"

#include "articles/frmSelezioneArticolo.h"
#include "articles/modRicercaArticolo.h"
#include "core/data/modMain.h"

#include <QPushButton>
#include <QTest>
#include <QTableView>

using namespace testsupport;
using modRicercaArticolo::RicercaArticolo;

namespace {
// Bar and supplier codes: empty text on some articles, NULL on others.
const QString FixtureRicerca = QStringLiteral(
    "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, CodiceBarreFornitore, CodiceFornitore, DescrizionePrincipale, "
    "DescrizioneSecondaria1, DescrizioneSecondaria2, IDCodiceIva) VALUES "
    "(1, 'XABC1', 'abc', 'F-1', 'Vite a testa piana', 'Acciaio', 'Nota', 1),"
    "(2, 'ABC1', 'ABC1', '', 'Dado esagonale', NULL, NULL, 1),"
    "(3, '10', NULL, NULL, 'Rondella città', '', '', 1),"
    "(4, '9', '', 'F''2', NULL, NULL, NULL, 1);");

QTableView *elenco(QWidget *finestra)
{
    return finestra->findChild<QTableView *>(QStringLiteral("lwSelect"));
}

QStringList righe(QWidget *finestra)
{
    const QAbstractItemModel *modello = elenco(finestra)->model();
    QStringList testi;
    // Reads the model's display text cell by cell, so a NULL column shows as an empty field:
    // article 4 becomes "9||F'2|||".
    for (int r = 0; r < modello->rowCount(); ++r) {
        QStringList riga;
        for (int c = 0; c < modello->columnCount(); ++c)
            riga << modello->index(r, c).data().toString();
        testi << riga.join(QLatin1Char('|'));
    }
    return testi;
}
} // namespace

class tst_RicercaArticolo : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseDiProva> m_database;

private slots:
    void initTestCase()
    {
        // Opened once for the whole class, so every row of every test searches the same four
        // articles.
        m_database = std::make_unique<DatabaseDiProva>(FixtureRicerca);
        m_database->apriComeConnessioneProgramma();
    }
    void cleanupTestCase() { m_database.reset(); }

    // Nothing or exactly one article: no window, the result at once.
    void senzaElenco_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<int>("campo");
        QTest::addColumn<int>("risultato");
        QTest::newRow("code contains") << "XAB" << 0 << 1;
        QTest::newRow("code, nothing") << "ZZZ" << 0 << -1;
        QTest::newRow("bar code equals, any case") << "ABC" << 1 << 1;
        QTest::newRow("bar code is not contained") << "AB" << 1 << -1;
        // Article 4's bar code is empty text and article 3's is NULL, so only article 4 matches
        // and its ID is the result.
        QTest::newRow("empty bar code: empty text only, not NULL") << "" << 1 << 4;
        QTest::newRow("empty supplier code") << "" << 2 << 2;
        QTest::newRow("supplier code with an apostrophe") << "f'2" << 2 << 4;
        // Expects AB_1 to find article 2, whose bar code is ABC1, while the plain prefix AB finds
        // nothing.
        QTest::newRow("wildcard typed in an equality search") << "AB_1" << 1 << 2;
        // CITTA finds 'Rondella città', so the description search ignores case and the accent;
        // testa%piana likewise finds article 1.
        QTest::newRow("description without accents") << "CITTA" << 3 << 3;
        QTest::newRow("description with a typed wildcard") << "testa%piana" << 3 << 1;
        QTest::newRow("description with an apostrophe") << "dell'" << 3 << -1;
    }
    void senzaElenco()
    {
        QFETCH(QString, chiave);
        QFETCH(int, campo);
        QFETCH(int, risultato);
        DialoghiScriptati dialoghi;
        // The handler closes the pick list if it ever appears; eseguita() then reports that it
        // did, which must not happen in these rows.
        ProssimaModale elencoMostrato([](QWidget *finestra) { chiudiDalGestore(finestra); });
        QCOMPARE(RicercaArticolo(chiave, campo), risultato);
        QVERIFY(!elencoMostrato.eseguita());
        QVERIFY(dialoghi.messaggi.isEmpty());
    }

    // Several matches: the list sorted by the code's text, the first row highlighted.
    void elencoOrdinatoPerCodice_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<int>("campo");
        QTest::addColumn<QStringList>("attese");
        const QString r1 = QStringLiteral("XABC1|abc|F-1|Vite a testa piana|Acciaio|Nota");
        const QString r2 = QStringLiteral("ABC1|ABC1||Dado esagonale||");
        const QString r3 = QStringLiteral("10|||Rondella città||");
        const QString r4 = QStringLiteral("9||F'2|||");
        // Sorted as text, not as numbers: "10" comes before "9", then ABC1 and XABC1, so article 3
        // is the first row.
        QTest::newRow("empty code matches all") << "" << 0 << QStringList{r3, r4, r2, r1};
        // Field kind 7 is none of the searched fields and the key x does not filter: all four
        // articles are listed.
        QTest::newRow("any other kind lists all") << "x" << 7 << QStringList{r3, r4, r2, r1};
        QTest::newRow("code contains") << "abc" << 0 << QStringList{r2, r1};
    }
    void elencoOrdinatoPerCodice()
    {
        QFETCH(QString, chiave);
        QFETCH(int, campo);
        QFETCH(QStringList, attese);
        QStringList mostrate, intestazioni;
        QString titolo;
        int evidenziata = -1;
        ProssimaModale scelta([&](QWidget *finestra) {
            titolo = finestra->windowTitle();
            mostrate = righe(finestra);
            const QAbstractItemModel *modello = elenco(finestra)->model();
            for (int c = 0; c < modello->columnCount(); ++c)
                intestazioni << modello->headerData(c, Qt::Horizontal).toString();
            // value(0) yields an invalid index when nothing is selected, whose row is -1, so an
            // empty selection fails the check below.
            evidenziata = elenco(finestra)->selectionModel()->selectedRows().value(0).row();
            // Command1_0 is "&Ok"; pressed with the highlight untouched, it returns the first
            // row's article.
            premi(finestra, QStringLiteral("Command1_0"));
        });
        const int risultato = RicercaArticolo(chiave, campo);
        QVERIFY(scelta.eseguita());
        QCOMPARE(titolo, QStringLiteral("Seleziona articolo"));
        QCOMPARE(intestazioni, QStringList({"Cod.Articolo", "Cod.Barre", "Cod.Fornitore", "Descrizione",
                                            "Descrizione Secondaria", "Note"}));
        QCOMPARE(mostrate, attese);
        QCOMPARE(evidenziata, 0);
        // "&Ok" without touching the list takes the highlighted row
        QCOMPARE(risultato, attese[0].startsWith(QLatin1String("10|")) ? 3 : 2);
    }

    void sceltaNellElenco_data()
    {
        QTest::addColumn<QString>("azione");
        QTest::addColumn<int>("risultato");
        // With the empty key every article is listed and row 1 is article 4 ("9"), so choosing row
        // 1 returns 4, while cancelling returns -2.
        QTest::newRow("second row, Ok") << "clic+ok" << 4;
        QTest::newRow("second row, Annulla") << "clic+annulla" << -2;
        QTest::newRow("Esc") << "esc" << -2;
        QTest::newRow("second row, close command") << "clic+chiudi" << 4;
        QTest::newRow("close command, nothing chosen") << "chiudi" << -2;
        // Enter is "&Ok" wherever the focus is, also on "&Annulla".
        QTest::newRow("second row, Enter on Annulla") << "clic+annulla a fuoco+invio" << 4;
        // Enter with no click takes the highlighted first row, article 3.
        QTest::newRow("Enter on Annulla, nothing chosen") << "annulla a fuoco+invio" << 3;
        QTest::newRow("second row, keypad Enter on Annulla") << "clic+annulla a fuoco+invio del tastierino" << 4;
    }
    void sceltaNellElenco()
    {
        QFETCH(QString, azione);
        QFETCH(int, risultato);
        // Preset to 1, an ID none of these rows expects, so a result of 1 would reveal a stale
        // choice.
        contesto().idArticoloSelezionato = 1; // an earlier search's choice must not come back
        ProssimaModale scelta([&](QWidget *finestra) {
            if (azione.startsWith(QLatin1String("clic")))
                clicSullaRiga(elenco(finestra), 1);
            if (azione.contains(QLatin1String("annulla a fuoco"))) {
                // from the list, Tab to "&Ok", Tab to "&Annulla": the keys go where the window's focus is
                QWindow *tastiera = tastieraSu(elenco(finestra));
                premi(Qt::Key_Tab, tastiera);
                premi(Qt::Key_Tab, tastiera);
                auto *annulla = finestra->findChild<QPushButton *>(QStringLiteral("Command1_1"));
                // Confirms the two Tabs put the focus on "&Annulla", so these rows really test
                // Enter pressed on that button.
                QCOMPARE(finestra->focusWidget(), annulla);
                if (azione.endsWith(QLatin1String("tastierino")))
                    premi(Qt::KeypadModifier | Qt::Key_Enter, tastiera);
                else
                    premi(Qt::Key_Return, tastiera);
            } else if (azione.endsWith(QLatin1String("ok"))) {
                premi(finestra, QStringLiteral("Command1_0"));
            } else if (azione.endsWith(QLatin1String("annulla"))) {
                premi(finestra, QStringLiteral("Command1_1"));
            } else if (azione == QLatin1String("esc")) {
                // Escape is sent with no target, so the test first waits until the pick list has
                // the keyboard.
                QVERIFY(attendiTastiera(finestra));
                premi(Qt::Key_Escape);
            } else {
                // The remaining cases close the window through its manager: with no click this
                // returns -2, after a click on row 1 it returns 4.
                chiudiDalGestore(finestra);
            }
        });
        QCOMPARE(RicercaArticolo(QString(), 0), risultato);
        QVERIFY(scelta.eseguita());
    }
};

QV_REGISTER_TEST(tst_RicercaArticolo);
#include "tst_RicercaArticolo.moc"
