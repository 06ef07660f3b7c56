/*
 * Tests loading and saving an article's list prices and the check for duplicate article codes,
 * over a database seeded from Fixture for each test. Prices are stored as integers and shown with
 * two decimals, so 12345000 reads "1.234,50". PrezziListini holds ten texts, where index i is list
 * i+1. prezzi() reads an article's stored rows back as "list=price" pairs. The tests check that
 * lists with no row load blank, that a save writes all ten lists and shows blanks as "0,00", that
 * exact values from PrezziEsatti survive texts left untouched, and that bad text stops the save
 * with a message.
 */
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/TestRegistry.h"

#include "articles/data/PrezziArticolo.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"
#include "platform/db/Transazione.h"

#include <QTest>

using namespace testsupport;
using namespace modFunzioniComuni;

namespace {
// Article 1 has prices for lists 1, 2 and 5 only, list 2 kept to four decimals.
const QString Fixture = QStringLiteral(
    "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, IDCodiceIva) VALUES "
    "(1, 'ABC-1', 'Uno', 1), (2, 'XYZ', 'Due', 1);"
    "INSERT INTO ListiniPrezzi (IDArticolo, IDListino, Prezzo) VALUES (1, 1, 12345000), (1, 2, 106893), (1, 5, 0);"
    "INSERT INTO ListiniPrezzi (IDArticolo, IDListino, Prezzo) VALUES (2, 1, 10000);");
} // namespace

class tst_PrezziArticolo : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseDiProva> m_database;

    QString prezzi(int id) const
    {
        return m_database->valore(QStringLiteral(
            "SELECT group_concat(IDListino || '=' || Prezzo, ' ') FROM "
            "(SELECT * FROM ListiniPrezzi WHERE IDArticolo = %1 ORDER BY IDListino)").arg(id));
    }

private slots:
    void init()
    {
        // Each test gets a fresh database as the program connection, and cleanup drops it.
        m_database = std::make_unique<DatabaseDiProva>(Fixture);
        m_database->apriComeConnessioneProgramma();
    }
    void cleanup() { m_database.reset(); }

    void caricaSoloLeListiniPresenti()
    {
        PrezziEsatti esatti;
        // List 2's stored 106893 is shown rounded as "10,69", while esatti[1] keeps the exact
        // value. A list with no row, such as list 3, gets an empty text and an empty esatti slot.
        const PrezziListini testi = CaricaPrezziArticolo(1, &esatti);
        QCOMPARE(testi[0], QStringLiteral("1.234,50"));
        QCOMPARE(testi[1], QStringLiteral("10,69"));
        QCOMPARE(testi[4], QStringLiteral("0,00"));
        for (int i : {2, 3, 5, 6, 7, 8, 9})
            QVERIFY(testi[std::size_t(i)].isEmpty());
        QCOMPARE(esatti[1], Valuta::daDecimillesimi(106893));
        QVERIFY(!esatti[2]);
    }

    void prezzoNonNumericoNonSiCarica()
    {
        // A stored text price makes the load throw Errore number 13 instead of returning texts.
        modMain::ConnessioneDB().esegui(QStringLiteral("UPDATE ListiniPrezzi SET Prezzo = 'abc' WHERE IDArticolo = 2"));
        try {
            CaricaPrezziArticolo(2);
            QFAIL("a price stored as text was read");
        } catch (const Errore &errore) {
            QCOMPARE(errore.numero(), 13);
        }
    }

    void registraScriveDieciPrezzi()
    {
        DialoghiScriptati dialoghi;
        // The last five texts are empty. "1234,5" gives the same 12345000 as "1.234,50", a blank
        // gives 0, "-3" gives -30000, and "0,0001" gives 1.
        PrezziListini testi{QStringLiteral("1.234,50"), QStringLiteral("1234,5"), QStringLiteral("  "),
                            QStringLiteral("-3"), QStringLiteral("0,0001")};
        QVERIFY(RegistraPrezziArticolo(2, testi));
        QVERIFY(dialoghi.messaggi.isEmpty());
        QCOMPARE(prezzi(2), QStringLiteral("1=12345000 2=12345000 3=0 4=-30000 5=1 6=0 7=0 8=0 9=0 10=0"));
        // blank boxes show the zero that was stored
        QCOMPARE(testi[2], QStringLiteral("0,00"));
        QCOMPARE(testi[9], QStringLiteral("0,00"));
        QCOMPARE(testi[0], QStringLiteral("1.234,50"));
        // a second save replaces the ten rows
        QVERIFY(RegistraPrezziArticolo(2, testi));
        // The second save replaces the rows, so the article still has ten, not twenty.
        QCOMPARE(m_database->valore(QStringLiteral("SELECT COUNT(*) FROM ListiniPrezzi WHERE IDArticolo = 2")),
                 QStringLiteral("10"));
    }

    // A price kept to four decimals by the percentage update survives a save of the card.
    void prezzoNonToccatoRestaEsatto()
    {
        PrezziEsatti esatti;
        PrezziListini testi = CaricaPrezziArticolo(1, &esatti);
        testi[0] = QStringLiteral("1.300,00");
        // Only list 1's text changed, so list 2, still showing "10,69", is written from esatti as
        // 106893. Once its text changes to "10,7", it is stored as 107000.
        QVERIFY(RegistraPrezziArticolo(1, testi, esatti));
        QCOMPARE(prezzi(1), QStringLiteral("1=13000000 2=106893 3=0 4=0 5=0 6=0 7=0 8=0 9=0 10=0"));
        testi[1] = QStringLiteral("10,7");
        QVERIFY(RegistraPrezziArticolo(1, testi, esatti));
        QCOMPARE(prezzi(1).section(QLatin1Char(' '), 1, 1), QStringLiteral("2=107000"));
    }

    void testoNonNumericoAnnullaConErrore()
    {
        DialoghiScriptati dialoghi;
        const QString prima = prezzi(1);
        PrezziListini testi{QString(), QStringLiteral("1-2")};
        {
            // RegistraPrezziArticolo returns false and reports the error itself. By then testi[0]
            // has already been rewritten as "0,00", while the bad text is left as typed. The
            // transaction ends without a commit, so the stored prices stay as they were.
            db::Transazione transazione(modMain::ConnessioneDB());
            QVERIFY(!RegistraPrezziArticolo(1, testi));
        } // the caller rolls back
        QCOMPARE(prezzi(1), prima);
        QCOMPARE(testi[0], QStringLiteral("0,00"));
        QCOMPARE(testi[1], QStringLiteral("1-2"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("Si e' verificato il seguente errore: \n13 - Tipo non "
                                                            "corrispondente nel campo \"Prezzo del listino 2\": \"1-2\" "
                                                            "non e' un numero ammesso.\nModulo: modFunzioniComuni\n"
                                                            "Routine: RegistraPrezziArticolo"));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Errore - Quorvel"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Critica);
    }

    void codiceDuplicato_data()
    {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("duplicato");
        // An id of -1 compares the code with every article, and an article's own id is left out of
        // the check. Case is ignored, and an apostrophe in the code is checked like any other
        // character.
        QTest::newRow("new article, code taken") << "ABC-1" << qint64(-1) << true;
        QTest::newRow("its own code") << "ABC-1" << qint64(1) << false;
        QTest::newRow("another article's code") << "ABC-1" << qint64(2) << true;
        QTest::newRow("other case") << "abc-1" << qint64(-1) << true;
        QTest::newRow("free code") << "ABC" << qint64(-1) << false;
        QTest::newRow("apostrophe") << "AB'C" << qint64(-1) << false;
    }
    void codiceDuplicato()
    {
        QFETCH(QString, codice);
        QFETCH(qint64, id);
        QFETCH(bool, duplicato);
        QCOMPARE(VerificaCodiceArticoloDuplicato(codice, id), duplicato);
    }
};

QV_REGISTER_TEST(tst_PrezziArticolo);
#include "tst_PrezziArticolo.moc"
