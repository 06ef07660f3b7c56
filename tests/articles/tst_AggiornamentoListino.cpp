/*
 * Exercises the price-list update: the data functions that read a list's articles, add VAT, check
 * and apply a percentage change, and the window that drives them, found through its children's
 * object names. Each test seeds a DatabaseDiProva with SQL, opens it as the program's connection
 * and, for window tests, builds a Finestra, which shows the window and gives named access to its
 * widgets. DialoghiScriptati records every message shown and supplies the scripted answer to
 * confirmations, so rispondi must be called before the click that asks. Results are read back from
 * the database as text through prezzi, so they do not depend on what the window displays.
 */
#include "support/ComandiFinestra.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/GestiUtente.h"
#include "support/PermessiDatabase.h"
#include "support/StanzaAllaDescrizione.h"
#include "support/TestRegistry.h"
#include "support/UtenteComune.h"

#include "articles/frmAggiornamentoListino.h"
#include "articles/data/modAggiornamentoListino.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <optional>

using namespace testsupport;
using namespace modAggiornamentoListino;

namespace {
// Four articles priced in lists 1 and 3 (prices in ten-thousandths of a euro).
const QString Articoli = QStringLiteral(
    "UPDATE DescrizioneListini SET Descrizione = 'Ingrosso' WHERE IDListino = 3;"
    "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, IDCodiceIva) VALUES "
    " (27, 'A100', 'Bullone', 1), (28, 'A1000', 'Dado', 2), (29, 'B200', 'Vite', 1), (30, 'C''1', 'Rondella d''acciaio', 3);"
    "INSERT INTO ListiniPrezzi (IDArticolo, IDListino, Prezzo) VALUES "
    " (27, 3, 99900), (28, 3, 123450), (29, 3, 10000), (30, 3, 5),"
    " (27, 1, 99900), (28, 1, 99900), (29, 1, 99900), (30, 1, 99900);");

// Sixty articles of short codes, then two long codes whose descriptions sort last, out of sight
// when the list is read: eleven characters, and the fifteen a code takes; all priced in list 2.
const QString CodiciLunghi = QStringLiteral(
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
    "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, IDCodiceIva) "
    "SELECT 100 + i, printf('A%02d', i), printf('ARTICOLO %02d', i), 1 FROM n;"
    "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, IDCodiceIva) VALUES "
    " (200, 'BUO-00019/A', 'BUONO ACQUISTO 10 EURO', 1),"
    " (201, 'CAV-H07RN-F3G25', 'ZOCCOLO BATTISCOPA IN ROVERE SBIANCATO PREVERNICIATO 70 MM', 1);"
    "INSERT INTO ListiniPrezzi (IDArticolo, IDListino, Prezzo) SELECT IDArticolo, 2, 123456 FROM Articoli;");

// Gives a list's prices as "ID=price" pairs joined by spaces, by article ID; for list 3 of
// Articoli that is "27=99900 28=123450 29=10000 30=5", so whole lists compare as one string.
QString prezzi(const DatabaseDiProva &database, int listino)
{
    // The ordering subquery feeds group_concat rows in ID order; without it the pairs could come
    // out in table order and comparisons would depend on insertion order.
    return database.valore(QStringLiteral("SELECT group_concat(IDArticolo || '=' || Prezzo, ' ') FROM "
                                          "(SELECT * FROM ListiniPrezzi WHERE IDListino = %1 ORDER BY IDArticolo)")
                               .arg(listino));
}
} // namespace

class tst_AggiornamentoListino : public QObject
{
    Q_OBJECT

    struct Finestra {
        // Declared before the pointers below, which are initialised in declaration order and
        // search this window's children, so it must exist first.
        frmAggiornamentoListino finestra;
        // findChild returns null when no child has that name, so a renamed widget shows up as a
        // crash in the test that uses it.
        QComboBox *listini = finestra.findChild<QComboBox *>(QStringLiteral("cmbListini"));
        QComboBox *filtro = finestra.findChild<QComboBox *>(QStringLiteral("cmbFiltro"));
        QLineEdit *testoFiltro = finestra.findChild<QLineEdit *>(QStringLiteral("txtFiltro"));
        QComboBox *variazione = finestra.findChild<QComboBox *>(QStringLiteral("cmbVariazione"));
        QLineEdit *percentuale = finestra.findChild<QLineEdit *>(QStringLiteral("txtPercentuale"));
        QTreeView *lista = finestra.findChild<QTreeView *>(QStringLiteral("lvwListino"));

        // The window is shown on construction; tests that measure columns also wait until it is
        // exposed, since widths are only final then.
        Finestra() { finestra.show(); }
        void clic(const QString &nome) { premi(&finestra, nome); }
        // The list's menu, opened by a right click on the list, and its entry chosen.
        void dalMenu(const QString &voce)
        {
            testsupport::clic(lista->viewport(), {}, {}, Qt::RightButton);
            clicNelMenu(finestra.findChild<QAction *>(voce));
        }
        void carica(int listino)
        {
            // Combo indices start at 0 and lists at 1, so list 3 is index 2, as apertura's "3 -
            // Ingrosso" at item 2 confirms; nothing is read until Filtra is pressed.
            listini->setCurrentIndex(listino - 1);
            clic(QStringLiteral("cmdFiltra"));
        }
        // Fetched on each call, so after a reload the helpers below read the model the view holds
        // now.
        QAbstractItemModel *righe() const { return lista->model(); }
        QString testo(int riga, int colonna) const { return righe()->index(riga, colonna).data().toString(); }
        // Only a full Qt::Checked counts; a partial state reads as not ticked.
        bool spuntata(int riga) const { return righe()->index(riga, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked; }
        // Ticks through the model's setData rather than a click, so the result does not depend on
        // where the checkbox is drawn.
        void spunta(int riga) { righe()->setData(righe()->index(riga, 0), Qt::Checked, Qt::CheckStateRole); }
        // Codes from column 0 in row order, so the string also shows the row order; an empty list
        // gives "".
        QString codici() const
        {
            QStringList codici;
            for (int r = 0; r < righe()->rowCount(); ++r)
                codici << testo(r, 0);
            return codici.join(QLatin1Char(' '));
        }
    };

private slots:
    // Reset before every test so each window opens on the default list, filter and variation.
    void init() { azzeraImpostazioni(); }
    // Closed after every test so the next one opens its own database instead of the previous
    // connection.
    void cleanup() { modMain::ChiudiConnessione(); }

    void filtro_data()
    {
        // The filter kind travels as an int through the QTest column and is cast back to
        // FiltroArticoli in filtro.
        QTest::addColumn<int>("filtro");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("articoli");
        // Unfiltered rows follow the description: Bullone 27, Dado 28, Rondella 30, Vite 29.
        QTest::newRow("none, by description") << int(FiltroArticoli::Nessuno) << "" << "27 28 30 29";
        // Without a wildcard the code must match whole, so A1000 (28) is left out.
        QTest::newRow("code equals, no partial match") << int(FiltroArticoli::CodiceArticolo) << "A100" << "27";
        // With % the same text also takes A1000.
        QTest::newRow("code pattern") << int(FiltroArticoli::CodiceArticolo) << "A100%" << "27 28";
        // The quote in C'1 must reach the query as data, not end the literal.
        QTest::newRow("quote in the code") << int(FiltroArticoli::CodiceArticolo) << "C'1" << "30";
        QTest::newRow("description, any case") << int(FiltroArticoli::Descrizione) << "vite" << "29";
        QTest::newRow("description pattern with quote") << int(FiltroArticoli::Descrizione) << "%d'acc%" << "30";
        QTest::newRow("nothing matches") << int(FiltroArticoli::Descrizione) << "Chiodo" << "";
    }
    void filtro()
    {
        QFETCH(int, filtro);
        QFETCH(QString, testo);
        QFETCH(QString, articoli);
        DatabaseDiProva database(Articoli);
        database.apriComeConnessioneProgramma();
        QStringList trovati;
        // List 3, the chosen filter kind and its text; the returned rows are read by index.
        const ArticoliListino listati = CaricaArticoliListino({3, FiltroArticoli(filtro), testo});
        for (int r = 0; r < listati.righe(); ++r)
            trovati << QString::number(listati.IDArticolo(r));
        QCOMPARE(trovati.join(QLatin1Char(' ')), articoli);
    }

    // In the order of the database's collation, case and accents aside: articles without a
    // description first, equal descriptions by ID.
    void ordinePerDescrizione()
    {
        // Prices equal the article ID and are inserted in descending ID order, so equal
        // descriptions can only come out by ID if the query orders them so explicitly.
        DatabaseDiProva database(QStringLiteral(
            "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, IDCodiceIva) VALUES "
            " (1, 'A', 'vite', 1), (2, 'B', 'Èrba', 1), (3, 'C', '', 1), (4, 'D', 'VITE', 1), (5, 'E', 'erbe', 1),"
            " (6, 'F', NULL, 1), (7, 'G', 'Vite', 1), (8, 'H', 'zeta', 1), (9, 'I', 'ζeta', 1), (10, 'J', 'Città', 1),"
            " (11, 'K', 'citta', 1), (12, 'L', char(101, 769), 1);" // e and a combining acute
            "INSERT INTO ListiniPrezzi (IDArticolo, IDListino, Prezzo) SELECT IDArticolo, 2, IDArticolo FROM Articoli "
            " ORDER BY IDArticolo DESC;"));
        database.apriComeConnessioneProgramma();
        const ArticoliListino listati = CaricaArticoliListino({2, FiltroArticoli::Nessuno, {}});
        QStringList ordine;
        for (int r = 0; r < listati.righe(); ++r)
            ordine << QString::number(listati.IDArticolo(r));
        // NULL (6) comes before '' (3), then Città and citta (10, 11), the decomposed e (12), Èrba
        // (2), erbe (5), the three "vite" by ID (1 4 7), zeta (8), ζeta (9).
        QCOMPARE(ordine.join(QLatin1Char(' ')), QStringLiteral("6 3 10 11 12 2 5 1 4 7 8 9"));
        // The same order must also be what the database's own ORDER BY gives, so the list order is
        // tied to the database collation.
        QCOMPARE(ordine.join(QLatin1Char(' ')),
                 database.valore(QStringLiteral("SELECT group_concat(IDArticolo, ' ') FROM (SELECT IDArticolo FROM Articoli "
                                                "ORDER BY DescrizionePrincipale, IDArticolo)")));
        QCOMPARE(listati.DescrizionePrincipale(0), QString());
        QCOMPARE(listati.DescrizionePrincipale(5), QStringLiteral("Èrba"));
        // Row 5 is article 2, whose seeded price is its ID, 2.
        QCOMPARE(listati.Prezzo(5).decimillesimi(), 2);
    }

    void prezzoIvato_data()
    {
        QTest::addColumn<qint64>("prezzo");
        QTest::addColumn<int>("aliquota");
        QTest::addColumn<qint64>("ivato");
        // 99900 × 1.22 = 121878 exactly, no rounding needed.
        QTest::newRow("22%") << qint64(99900) << 22 << qint64(121878);
        // 5 × 1.10 = 5.5, rounded to 6; the negative row below gives -5.5, rounded to -6, away
        // from zero.
        QTest::newRow("half rounds up") << qint64(5) << 10 << qint64(6);
        QTest::newRow("negative half rounds down") << qint64(-5) << 10 << qint64(-6);
        QTest::newRow("exempt") << qint64(12345) << 0 << qint64(12345);
    }
    void prezzoIvato()
    {
        QFETCH(qint64, prezzo);
        QFETCH(int, aliquota);
        QFETCH(qint64, ivato);
        // The price goes in as ten-thousandths and the VAT-inclusive amount is compared in the
        // same unit.
        QCOMPARE(qint64(PrezzoIvaInclusa(Valuta::daDecimillesimi(prezzo), aliquota).decimillesimi()), ivato);
    }

    void arrotondamento_data()
    {
        QTest::addColumn<qint64>("prezzo");
        QTest::addColumn<bool>("riduzione");
        QTest::addColumn<int>("percentuale");
        QTest::addColumn<qint64>("atteso");
        // The expected values agree with rounding the change half away from zero and then applying
        // it: 99900 × 7% = 6993, giving 106893.
        QTest::newRow("9.99 + 7% = 10.6893") << qint64(99900) << false << 7 << qint64(106893);
        QTest::newRow("half a ten-thousandth up") << qint64(5) << false << 10 << qint64(6);
        // A 10% cut of 5 is a change of 0.5, rounded to 1, leaving 4; 14 + 25% is 14 + 3.5,
        // rounded to 4, giving 18.
        QTest::newRow("half a ten-thousandth down") << qint64(5) << true << 10 << qint64(4);
        QTest::newRow("14 + 25%") << qint64(14) << false << 25 << qint64(18);
        // A full cut leaves exactly 0; 999% of 10000 is 99900, giving 109900.
        QTest::newRow("minus 100% is zero") << qint64(123450) << true << 100 << qint64(0);
        QTest::newRow("plus 999%") << qint64(10000) << false << 999 << qint64(109900);
        QTest::newRow("negative price, half away from zero") << qint64(-5) << false << 10 << qint64(-6);
    }
    void arrotondamento()
    {
        QFETCH(qint64, prezzo);
        QFETCH(bool, riduzione);
        QFETCH(int, percentuale);
        QFETCH(qint64, atteso);
        // The UPDATE has no list condition, so article 27 takes the test price in list 1 as well,
        // which is why list 1 is compared to prezzo below.
        DatabaseDiProva database(Articoli + QStringLiteral("UPDATE ListiniPrezzi SET Prezzo = %1 WHERE IDArticolo = 27;").arg(prezzo));
        database.apriComeConnessioneProgramma();
        // Only list 3 and only article 27 are changed.
        AggiornaPrezziListino(3, {27}, riduzione ? Variazione::Riduzione : Variazione::Maggiorazione, percentuale);
        QCOMPARE(database.valore(QStringLiteral("SELECT Prezzo FROM ListiniPrezzi WHERE IDArticolo = 27 AND IDListino = 3")),
                 QString::number(atteso));
        QCOMPARE(database.valore(QStringLiteral("SELECT Prezzo FROM ListiniPrezzi WHERE IDArticolo = 27 AND IDListino = 1")),
                 QString::number(prezzo)); // the other list keeps its price
    }

    void aggiornamentoTuttoONiente()
    {
        // The trigger aborts the update of article 29, which comes after 27 and 28 in the request,
        // so any price already written for those would show a partial update.
        DatabaseDiProva database(Articoli + QStringLiteral(
                                                "CREATE TRIGGER rifiuta BEFORE UPDATE ON ListiniPrezzi WHEN NEW.IDArticolo = 29 "
                                                "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END;"));
        database.apriComeConnessioneProgramma();
        const QString prima = prezzi(database, 3);
        // The failure must come out as an Errore exception.
        QVERIFY_THROWS_EXCEPTION(Errore, AggiornaPrezziListino(3, {27, 28, 29, 30}, Variazione::Maggiorazione, 10));
        // Every price of list 3, including those of 27 and 28, must be back as before.
        QCOMPARE(prezzi(database, 3), prima);
        // No transaction may remain open on the program connection after the failure.
        QVERIFY(!modMain::ConnessioneDB().inTransazione());
    }

    void rifiuti_data()
    {
        QTest::addColumn<int>("righe");
        QTest::addColumn<int>("spuntate");
        QTest::addColumn<QString>("percentuale");
        QTest::addColumn<bool>("riduzione");
        QTest::addColumn<QString>("motivo");
        // An empty expected reason means the request is accepted.
        const QString nessuno = QStringLiteral("Non è stato indicato alcun articolo al quale aggiornare il prezzo");
        const QString nonValida = QStringLiteral("Attenzione! La percentuale di variazione non è valida.");
        QTest::newRow("empty list") << 0 << 0 << "10" << false << nessuno;
        // A loaded list with nothing ticked gets the same reason as an empty list.
        QTest::newRow("nothing ticked") << 3 << 0 << "10" << false << nessuno;
        QTest::newRow("zero") << 3 << 1 << "0" << false << nonValida;
        // A cut is limited to 100%, which is still accepted two rows below; a raise of 999% is
        // accepted too.
        QTest::newRow("cut over 100%") << 3 << 1 << "101" << true << QStringLiteral("Attenzione! La riduzione di prezzo non può superare il 100%.");
        QTest::newRow("cut of 100%") << 3 << 1 << "100" << true << "";
        QTest::newRow("raise of 999%") << 3 << 1 << "999" << false << "";
    }
    void rifiuti()
    {
        QFETCH(int, righe);
        QFETCH(int, spuntate);
        QFETCH(QString, percentuale);
        QFETCH(bool, riduzione);
        QFETCH(QString, motivo);
        // Arguments are the row count, the ticked count, the percentage as typed and the variation
        // kind.
        QCOMPARE(MotivoRifiuto(righe, spuntate, percentuale, riduzione ? Variazione::Riduzione : Variazione::Maggiorazione), motivo);
    }

    void apertura()
    {
        DatabaseDiProva database(Articoli);
        database.apriComeConnessioneProgramma();
        Finestra f;
        QCOMPARE(f.finestra.windowTitle(), QStringLiteral("Aggiornamento prezzi listino"));
        // Ten lists are offered, each shown as "number - description".
        QCOMPARE(f.listini->count(), 10);
        QCOMPARE(f.listini->itemText(2), QStringLiteral("3 - Ingrosso"));
        QCOMPARE(f.listini->currentIndex(), 0);
        QCOMPARE(f.filtro->currentText(), QStringLiteral("(Nessun filtro)"));
        QCOMPARE(f.variazione->currentText(), QStringLiteral("maggiorazione"));
        QVERIFY(!f.testoFiltro->isEnabled());
        // Nothing is read until Filtra is pressed.
        QCOMPARE(f.righe()->rowCount(), 0);
        // Column 4 holds the price with VAT.
        QCOMPARE(f.righe()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Prezzo (IVA incl.)"));

        f.testoFiltro->setText(QStringLiteral("x")); // the box is shut: only the program can have left a text there
        // Choosing a filter at index 1 enables the text box and empties it.
        f.filtro->setCurrentIndex(1);
        QVERIFY(f.testoFiltro->isEnabled());
        QCOMPARE(f.testoFiltro->text(), QString());

        // Letters and blanks are dropped; a point is refused (percentualeNonIntera), the box keeping
        // the value it had, and the keys typed after it, before its message shows, go with it.
        DialoghiScriptati dialoghi;
        // digitaDiSeguito sends the keys one after another to the box that tastieraSu gives.
        digitaDiSeguito(QStringLiteral("1a 2"), tastieraSu(f.percentuale));
        QCOMPARE(f.percentuale->text(), QStringLiteral("12"));
        premi(Qt::Key_Tab, tastieraSu(f.percentuale));
        digitaDiSeguito(QStringLiteral("5.34"), tastieraSu(f.percentuale));
        QCOMPARE(f.percentuale->text(), QStringLiteral("12"));
    }

    // The window keeps its size; the code column is as wide as its heading and its widest code need
    // from the moment the articles are read, wherever that code is (it does not change as the rows
    // scroll), and the description gives up the difference: the columns fill the list, none beyond it.
    void codiciInteri()
    {
        DatabaseDiProva database(CodiciLunghi);
        database.apriComeConnessioneProgramma();
        Finestra f;
        // Waits for the window on screen so header and viewport widths are real.
        QVERIFY(QTest::qWaitForWindowExposed(&f.finestra));
        const QSize dimensione = f.finestra.size();
        f.carica(2);
        // Sixty short codes plus the two long ones.
        QCOMPARE(f.righe()->rowCount(), 62);
        QCOMPARE(f.finestra.size(), dimensione);
        const QHeaderView *colonne = f.lista->header();
        // The columns together span exactly the viewport: none spills beyond it and no gap is
        // left.
        QCOMPARE(colonne->length(), f.lista->viewport()->width());
        const int codice = colonne->sectionSize(0);
        // Every code, the long ones at the end included, fits the code column; a failure names the
        // code.
        for (int r = 0; r < f.righe()->rowCount(); ++r)
            QVERIFY2(f.lista->sizeHintForIndex(f.righe()->index(r, 0)).width() <= codice, qPrintable(f.testo(r, 0)));
        // Bringing the long codes into view must not widen the column.
        f.lista->scrollToBottom();
        QCOMPARE(colonne->sectionSize(0), codice);
        QCOMPARE(colonne->length(), f.lista->viewport()->width());
    }

    // Long descriptions and short prices: after "Filtra / Cerca" the other columns give the
    // description the room they hold beyond their headings and texts before one is cut.
    void descrizioniPrimaDelleAltreColonne()
    {
        DatabaseDiProva database(QStringLiteral(
            "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, IDCodiceIva) VALUES "
            " (1, 'CA0101', 'CACCIAVITE A CROCE PH0 X 100 MANICO BIMATERIA', 1),"
            " (2, 'CA0102', 'CACCIAVITE A CROCE PH1 X 125 MANICO BIMATERIA', 1),"
            " (3, 'SM0075', 'SMALTO ALL''ACQUA GRIGIO SATINATO 0,75 LT', 1);"
            "INSERT INTO ListiniPrezzi (IDArticolo, IDListino, Prezzo) VALUES (1, 2, 95700), (2, 2, 104000), (3, 2, 129000);"));
        database.apriComeConnessioneProgramma();
        Finestra f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.finestra));
        // Filtra is what sizes the columns here, after the window is exposed.
        f.carica(2);
        QCOMPARE(f.righe()->rowCount(), 3);
        QCOMPARE(stanzaTenutaDalleAltreColonne(f.lista, 1), QString());
        QCOMPARE(f.lista->header()->length(), f.lista->viewport()->width());
    }

    void aggiornaGliArticoliSpuntati()
    {
        DatabaseDiProva database(Articoli);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        // List 3 holds all four articles.
        f.carica(3);
        // Description order: Bullone A100, Dado A1000, Rondella C'1, Vite B200.
        QCOMPARE(f.codici(), QStringLiteral("A100 A1000 C'1 B200"));
        // 99900 ten-thousandths shows as 9,99 with a decimal comma; with 22% VAT, 12.1878 shows as
        // 12,19.
        QCOMPARE(f.testo(0, 2), QStringLiteral("9,99"));
        QCOMPARE(f.testo(0, 3), QStringLiteral("22"));
        QCOMPARE(f.testo(0, 4), QStringLiteral("12,19"));
        // Rows 0, 1 and 3 are articles 27, 28 and 29; Rondella (30) stays unticked.
        f.spunta(0);
        f.spunta(1);
        f.spunta(3);
        digita(f.percentuale, QStringLiteral("7"));
        // Set before the click, since the confirmation is asked during it.
        dialoghi.rispondi(ui::Risposta::Si);
        f.clic(QStringLiteral("cmdAggiorna"));

        // Only the confirmation is shown: no message follows a successful update.
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("Si è sicuri di procedere all'aggiornamento del listino prezzi n.3?"));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Aggiornamento listino"));
        QCOMPARE(dialoghi.messaggi[0].pulsanti, ui::Pulsanti::SiNo);
        // 99900 + 7% = 106893; 123450 + 7% = 132091.5, rounded to 132092; 10000 + 7% = 10700; 30
        // is unticked and keeps 5.
        QCOMPARE(prezzi(database, 3), QStringLiteral("27=106893 28=132092 29=10700 30=5"));
        QCOMPARE(prezzi(database, 1), QStringLiteral("27=99900 28=99900 29=99900 30=99900"));
        // The list is read again: new prices to two decimals, no ticks.
        QCOMPARE(f.testo(0, 2), QStringLiteral("10,69"));
        for (int r = 0; r < f.righe()->rowCount(); ++r)
            QVERIFY(!f.spuntata(r));
    }

    void rispostaNoEAltriRifiuti()
    {
        DatabaseDiProva database(Articoli);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        // Clicked before any list is read, so there are no rows.
        f.clic(QStringLiteral("cmdAggiorna"));
        QCOMPARE(dialoghi.messaggi.last().testo, QStringLiteral("Non è stato indicato alcun articolo al quale aggiornare il prezzo"));

        f.carica(3);
        // Row 2 is C'1, article 30, priced 5.
        f.spunta(2);
        f.clic(QStringLiteral("cmdAggiorna")); // percentage left empty
        // The empty box is set to 0 by the click before it is refused.
        QCOMPARE(f.percentuale->text(), QStringLiteral("0"));
        QCOMPARE(dialoghi.messaggi.last().testo, QStringLiteral("Attenzione! La percentuale di variazione non è valida."));
        QCOMPARE(dialoghi.messaggi.last().icona, ui::Icona::Informazione);

        // Index 1 is the cut; index 0, maggiorazione, is the default.
        f.variazione->setCurrentIndex(1);
        scrivi(f.percentuale, QStringLiteral("150"));
        f.clic(QStringLiteral("cmdAggiorna"));
        QCOMPARE(dialoghi.messaggi.last().testo, QStringLiteral("Attenzione! La riduzione di prezzo non può superare il 100%."));

        scrivi(f.percentuale, QStringLiteral("100"));
        dialoghi.rispondi(ui::Risposta::No);
        f.clic(QStringLiteral("cmdAggiorna"));
        // Four messages: no article, invalid percentage, cut over 100%, and the confirmation
        // answered No.
        QCOMPARE(dialoghi.messaggi.size(), 4);
        QCOMPARE(prezzi(database, 3), QStringLiteral("27=99900 28=123450 29=10000 30=5"));
        // A No leaves prices and ticks as they were.
        QVERIFY(f.spuntata(2));

        dialoghi.rispondi(ui::Risposta::Si);
        f.clic(QStringLiteral("cmdAggiorna"));
        // A cut of 100% takes 5 to 0.
        QCOMPARE(prezzi(database, 3), QStringLiteral("27=99900 28=123450 29=10000 30=0"));
    }

    // The update changes the list whose prices are on screen, even when the combo was moved
    // to another list afterwards without loading it.
    void aggiornaIlListinoMostrato()
    {
        DatabaseDiProva database(Articoli);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        f.carica(3);
        // The combo now shows list 1, but no list has been read since list 3.
        f.listini->setCurrentIndex(0);
        f.spunta(0);
        scrivi(f.percentuale, QStringLiteral("10"));
        dialoghi.rispondi(ui::Risposta::Si);
        f.clic(QStringLiteral("cmdAggiorna"));
        QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("Si è sicuri di procedere all'aggiornamento del listino prezzi n.3?"));
        // Row 0, article 27, in list 3: 99900 + 10% = 109890; list 1 is untouched.
        QCOMPARE(prezzi(database, 3), QStringLiteral("27=109890 28=123450 29=10000 30=5"));
        QCOMPARE(prezzi(database, 1), QStringLiteral("27=99900 28=99900 29=99900 30=99900"));
        // The window still reports the list it read, and the rows are read again from it.
        QCOMPARE(f.finestra.ListinoCorrente(), 3);
        QCOMPARE(f.testo(0, 2), QStringLiteral("10,99"));
    }

    void filtroENessunArticolo()
    {
        DatabaseDiProva database(Articoli);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        // Index 1 filters by code here, as the single A100 row shows.
        f.filtro->setCurrentIndex(1);
        digita(f.testoFiltro, QStringLiteral("A100"));
        f.carica(3);
        QCOMPARE(f.codici(), QStringLiteral("A100"));
        QVERIFY(dialoghi.messaggi.isEmpty());

        // The filter text is kept, so list 5 is read with it too and yields nothing.
        f.carica(5); // no prices in list 5
        QCOMPARE(f.righe()->rowCount(), 0);
        // An empty result gives one message, with no icon and the program's title.
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("Nessun articolo corrisponde alla ricerca!"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Nessuna);
        QCOMPARE(dialoghi.messaggi[0].titolo, ui::titoloProgramma());
    }

    void menuSpuntaTutti()
    {
        DatabaseDiProva database(Articoli);
        database.apriComeConnessioneProgramma();
        Finestra f;
        f.carica(3);
        // The list's menu ticks all four rows, and its other entry clears them all.
        f.dalMenu(QStringLiteral("mnuSeleziona"));
        for (int r = 0; r < 4; ++r)
            QVERIFY(f.spuntata(r));
        f.dalMenu(QStringLiteral("mnuDeseleziona"));
        for (int r = 0; r < 4; ++r)
            QVERIFY(!f.spuntata(r));
    }

    // A refused update changes nothing and says why; the list stays as it was.
    void erroreDiAggiornamentoLasciaLaLista_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("refused by the database") << "trigger" << "rifiutato";
        QTest::newRow("database that can only be read")
            << "read-only" << "Il database può essere solo letto: le modifiche non possono essere salvate.";
    }
    void erroreDiAggiornamentoLasciaLaLista()
    {
        QFETCH(QString, caso);
        QFETCH(QString, motivo);
        const bool soloLettura = caso == QLatin1String("read-only");
        // The trigger is added only for the refused case; the read-only case relies on the file's
        // permissions instead.
        DatabaseDiProva database(Articoli + (soloLettura ? QString() : QStringLiteral(
                                                "CREATE TRIGGER rifiuta BEFORE UPDATE ON ListiniPrezzi WHEN NEW.IDArticolo = 29 "
                                                "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END;")));
        impostaPermessi(database, soloLettura ? Permessi::FileSoloLettura : Permessi::Scrivibili);
        // An ordinary user is taken on only for the read-only case, since file modes do not stop a
        // privileged user.
        std::optional<UtenteComune> utente;
        if (soloLettura) {
            utente.emplace();
            if (!utente->attivo())
                QSKIP("cannot run as an ordinary user, for whom file modes count");
        }
        // Opened after the permissions and the user are set, so the connection meets them.
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        f.carica(3);
        f.dalMenu(QStringLiteral("mnuSeleziona"));
        scrivi(f.percentuale, QStringLiteral("10"));
        dialoghi.rispondi(ui::Risposta::Si);
        f.clic(QStringLiteral("cmdAggiorna"));
        // The ordinary user is given up straight after the click, before the checks and the
        // cleanup.
        utente.reset();
        // The confirmation and then the error.
        QCOMPARE(dialoghi.messaggi.size(), 2);
        // A fixed text followed by the reason from the database.
        QCOMPARE(dialoghi.messaggi[1].testo,
                 QStringLiteral("Errore durante l'aggiornamento del listino.\nNessun variazione è stata effettuata.\n") + motivo);
        QCOMPARE(dialoghi.messaggi[1].icona, ui::Icona::Critica);
        QCOMPARE(prezzi(database, 3), QStringLiteral("27=99900 28=123450 29=10000 30=5"));
        // The ticks remain, so the same request can be repeated.
        for (int r = 0; r < 4; ++r)
            QVERIFY(f.spuntata(r));
    }

    // A list holding the largest and the smallest price a price holds: the window lists them, each
    // with its price with VAT, which is beyond what one amount holds; a percentage that would take
    // one of them out of range is refused for that update with one message naming the article, and
    // nothing changes: neither the prices nor the list and its ticks. The percentage box is named
    // by what it holds in the key filter's messages.
    void listinoColPrezzoMassimo()
    {
        // Article 27 gets the largest and article 28 the smallest signed 64-bit price in list 3.
        DatabaseDiProva database(Articoli + QStringLiteral(
                                                "UPDATE ListiniPrezzi SET Prezzo = 9223372036854775807 WHERE IDArticolo = 27 AND IDListino = 3;"
                                                "UPDATE ListiniPrezzi SET Prezzo = -9223372036854775808 WHERE IDArticolo = 28 AND IDListino = 3;"));
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.finestra));
        f.carica(3);
        // Lets any message the load might post appear before checking that none did.
        QCoreApplication::processEvents();
        QVERIFY(dialoghi.messaggi.isEmpty());
        QCOMPARE(f.codici(), QStringLiteral("A100 A1000 C'1 B200"));
        // 9223372036854775807 ten-thousandths is 922337203685477.5807, shown rounded to two
        // decimals with points grouping thousands.
        QCOMPARE(f.testo(0, 2), QStringLiteral("922.337.203.685.477,58"));
        // 922337203685477.5807 × 1.22 = 1125251388496282.648…, shown as …282,65: a value beyond
        // what the price itself can hold.
        QCOMPARE(f.testo(0, 4), QStringLiteral("1.125.251.388.496.282,65"));
        QCOMPARE(f.testo(1, 2), QStringLiteral("-922.337.203.685.477,58"));
        // -922337203685477.5808 × 1.10 = -1014570924054025.3389, shown as …025,34.
        QCOMPARE(f.testo(1, 4), QStringLiteral("-1.014.570.924.054.025,34"));

        const QString prima = prezzi(database, 3);
        // Rows 0 and 2 are A100, at the largest price, and C'1.
        f.spunta(0);
        f.spunta(2);
        digita(f.percentuale, QStringLiteral("1"));
        dialoghi.rispondi(ui::Risposta::Si);
        f.clic(QStringLiteral("cmdAggiorna"));
        // After the confirmation, one refusal naming A100; C'1 is not updated either.
        QCOMPARE(dialoghi.testi(), (QStringList{QStringLiteral("Si è sicuri di procedere all'aggiornamento del listino prezzi n.3?"),
                                                QStringLiteral("Attenzione! Con questa variazione il prezzo dell'articolo A100 "
                                                               "supererebbe l'importo massimo.\nNessun variazione è stata "
                                                               "effettuata.")}));
        QCOMPARE(dialoghi.messaggi[1].titolo, QStringLiteral("Aggiornamento listino"));
        QCOMPARE(prezzi(database, 3), prima);
        QVERIFY(!modMain::ConnessioneDB().inTransazione());
        QVERIFY(f.spuntata(0));
        QVERIFY(f.spuntata(2));

        // A raise of the smallest price is refused alike; a cut brings it nearer to nothing.
        f.dalMenu(QStringLiteral("mnuDeseleziona"));
        // Row 1 is A1000, at the smallest price; a 1% raise takes it further below, out of range
        // too.
        f.spunta(1);
        dialoghi.messaggi.clear();
        f.clic(QStringLiteral("cmdAggiorna"));
        // The second message, after the confirmation, is the refusal.
        QCOMPARE(dialoghi.testi().value(1), QStringLiteral("Attenzione! Con questa variazione il prezzo dell'articolo A1000 "
                                                           "supererebbe l'importo massimo.\nNessun variazione è stata effettuata."));
        QCOMPARE(prezzi(database, 3), prima);

        dialoghi.messaggi.clear();
        f.percentuale->clear();
        // Pasting a comma is refused with the same message as typing it, naming the box by what it
        // holds.
        incollaTesto(f.percentuale, QStringLiteral("1,5"));
        QCoreApplication::processEvents();
        QCOMPARE(dialoghi.testi(), QStringList{"Impossibile inserire il testo nel campo \"Percentuale\": il campo "
                                               "accetta solo numeri interi (le cifre da 0 a 9)."});
    }

    // A comma or point typed in the percentage gets the message pasting it brings, and "1,5"
    // never becomes a raise of 15 %, nor of 1 %: the box keeps the value it had.
    void percentualeNonIntera_data()
    {
        QTest::addColumn<QString>("digitato");
        QTest::newRow("comma") << "1,5";
        QTest::newRow("point") << "1.5";
    }
    void percentualeNonIntera()
    {
        QFETCH(QString, digitato);
        DatabaseDiProva database(Articoli);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        f.carica(3);
        f.spunta(0);
        digitaDiSeguito(digitato, tastieraSu(f.percentuale)); // quicker than the message comes
        QCoreApplication::processEvents();
        QCOMPARE(dialoghi.testi(), QStringList{"Impossibile inserire il testo nel campo \"Percentuale\": il campo "
                                               "accetta solo numeri interi (le cifre da 0 a 9)."});
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Aggiornamento prezzi listino"));
        // The box was empty before the comma or point, and stays empty.
        QCOMPARE(f.percentuale->text(), QString());
        // What the box shows is what the update uses.
        digita(f.percentuale, QStringLiteral("1"));
        dialoghi.rispondi(ui::Risposta::Si);
        f.clic(QStringLiteral("cmdAggiorna"));
        // Only article 27 is ticked: 99900 + 1% = 100899; the others are unchanged.
        QCOMPARE(prezzi(database, 3), QStringLiteral("27=100899 28=123450 29=10000 30=5"));
    }
};

// Registers the class with the support test registry so the runner finds it.
QV_REGISTER_TEST(tst_AggiornamentoListino);
#include "tst_AggiornamentoListino.moc"
