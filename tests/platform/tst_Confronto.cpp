/*
 * Checks the database's case- and accent-blind text rules two ways: by calling the comparison and
 * LIKE-matching functions directly, and through SQL on a test database, so the program's code and
 * its queries must agree. Ordering is checked through confrontaTesti with the arguments in both
 * orders, through whole-text folding with piegaTesto, and through folding UTF-8 in place with
 * accodaTestoPiegato. The last test uses a unique column, ORDER BY and = to show that names
 * differing only in case or accents count as the same name. Each case opens its own
 * DatabaseDiProva and a separate connection to it.
 */
#include "support/DatabaseDiProva.h"
#include "support/TestRegistry.h"

#include "platform/db/Confronto.h"
#include "platform/db/DbError.h"

#include <QTest>

using namespace testsupport;

class tst_Confronto : public QObject
{
    Q_OBJECT

private slots:
    // In these rows `_` stands for exactly one character and `%` for any run, including an empty
    // one. In "backtracking", `%` first takes "X" and then meets "bX", where "c" fails, so the
    // matcher must let `%` grow to "XbX". With no `%` at the end, the pattern must cover the whole
    // text, so "roma" does not match "Romano".
    void likeSenzaMaiuscoleNeAccenti_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("modello");
        QTest::addColumn<bool>("corrisponde");
        QTest::newRow("same") << "Roma" << "roma" << true;
        QTest::newRow("accent folded") << "città" << "CITTÀ" << true;
        QTest::newRow("accent vs plain") << "Città di Castello" << "citta%" << true;
        QTest::newRow("prefix") << "Rossi Mario" << "ross%" << true;
        QTest::newRow("contains") << "Bar dell'Angolo" << "%'ang%" << true;
        QTest::newRow("underscore one char") << "A1B" << "a_b" << true;
        QTest::newRow("underscore not zero") << "AB" << "a_b" << false;
        QTest::newRow("percent empty run") << "AB" << "a%b" << true;
        QTest::newRow("backtracking") << "aXbXbc" << "a%bc" << true;
        QTest::newRow("no match") << "Milano" << "%roma%" << false;
        QTest::newRow("trailing text") << "Romano" << "roma" << false;
        QTest::newRow("non-ascii text ascii pattern") << "Forlì" << "forli" << true;
    }
    void likeSenzaMaiuscoleNeAccenti()
    {
        QFETCH(QString, testo);
        QFETCH(QString, modello);
        QFETCH(bool, corrisponde);
        QCOMPARE(db::corrispondeModello(testo, modello), corrisponde);

        // and the same through SQL, as the searches use it
        DatabaseDiProva database;
        auto c = database.apriSeparata();
        // Both the text and the pattern are bound as values, so a pattern holding an apostrophe,
        // like "%'ang%", needs no quoting in the SQL.
        auto q = c->prepara(QStringLiteral("SELECT ? LIKE ?"));
        q.bindTutti({testo, modello});
        QVERIFY(q.next());
        // The SQL LIKE returns an integer, and only 1 counts as a match.
        QCOMPARE(q.intero(0) == 1, corrisponde);
    }

    // segno is the expected sign of comparing a with b. The rows cover ties under case and accent
    // folding, ß that does not expand to "ss" (so "Straße" sorts after "STRASSE"), a combining
    // accent that adds nothing, and broken UTF-8, which sorts after its valid prefix.
    void ordineDiDueTesti_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<int>("segno");
        QTest::newRow("equal") << QByteArray("Roma") << QByteArray("Roma") << 0;
        QTest::newRow("case only") << QByteArray("ROMA") << QByteArray("roma") << 0;
        QTest::newRow("letters") << QByteArray("bari") << QByteArray("Ancona") << 1;
        QTest::newRow("prefix first") << QByteArray("Rom") << QByteArray("roma") << -1;
        QTest::newRow("both empty") << QByteArray() << QByteArray() << 0;
        QTest::newRow("empty first") << QByteArray() << QByteArray("a") << -1;
        QTest::newRow("accent and case") << QByteArray("città") << QByteArray("CITTA") << 0;
        QTest::newRow("accented capital") << QByteArray("Èrba") << QByteArray("erbe") << -1;
        QTest::newRow("accent after the difference") << QByteArray("Forlì") << QByteArray("Forma") << -1;
        QTest::newRow("sharp s stays one letter") << QByteArray("Straße") << QByteArray("STRASSE") << 1;
        QTest::newRow("combining accent") << QByteArray("e\xcc\x81") << QByteArray("É") << 0;
        QTest::newRow("only a combining accent more") << QByteArray("ab\xcc\x81") << QByteArray("ab") << 0;
        QTest::newRow("beyond Latin") << QByteArray("Ωmega") << QByteArray("ωMEGA") << 0;
        QTest::newRow("Latin against Greek") << QByteArray("zeta") << QByteArray("ζeta") << -1;
        QTest::newRow("apostrophe") << QByteArray("dell'Angolo") << QByteArray("DELL'ANGOLO") << 0;
        QTest::newRow("digits before letters") << QByteArray("A1") << QByteArray("AB") << -1;
        QTest::newRow("broken UTF-8") << QByteArray("a\xc3") << QByteArray("a") << 1;
    }
    void ordineDiDueTesti()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(int, segno);
        // confrontaTesti only has to return a value of the right sign, so it is reduced to -1, 0
        // or 1: for example, -7 gives 0 - 1 = -1.
        const auto segnoDi = [](int n) { return (n > 0) - (n < 0); };
        QCOMPARE(segnoDi(db::confrontaTesti(a.constData(), int(a.size()), b.constData(), int(b.size()))), segno);
        // With the arguments swapped, the sign must flip, as any sort that relies on this
        // comparison needs.
        QCOMPARE(segnoDi(db::confrontaTesti(b.constData(), int(b.size()), a.constData(), int(a.size()))), -segno);
        // the way the general path folds whole texts gives the same order
        const int perTestiInteri =
            db::piegaTesto(QString::fromUtf8(a)).compare(db::piegaTesto(QString::fromUtf8(b)));
        QCOMPARE(segnoDi(perTestiInteri), segno);
        // the lists fold UTF-8 in place to sort, and get the same texts
        for (const QByteArray &testo : {a, b}) {
            // The "prima " prefix shows that accodaTestoPiegato appends to what the string already
            // holds and does not replace it.
            QString piegato = QStringLiteral("prima ");
            db::accodaTestoPiegato(testo, piegato);
            QCOMPARE(piegato, QStringLiteral("prima ") + db::piegaTesto(QString::fromUtf8(testo)));
        }
    }

    // Inserting "FORLI" after "Forlì" must be refused as a duplicate. ORDER BY must place "Èrba"
    // by its folded form "erba", between "bari" and "Forlì". Using = with "erba" must find exactly
    // that one row.
    void nomiUniciEOrdineSenzaAccenti()
    {
        DatabaseDiProva database;
        auto c = database.apriSeparata();
        c->esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES (?)"), {QStringLiteral("Forlì")});
        // If the second insert succeeds, QFAIL ends the test. The catch accepts only the program's
        // duplicate-key number.
        try {
            c->esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES (?)"), {QStringLiteral("FORLI")});
            QFAIL("the same name with other case and accents must be refused");
        } catch (const db::DbError &errore) {
            QCOMPARE(errore.numero(), int(db::ChiaveDuplicata));
        }
        for (const char *nome : {"Zola", "ancona", "Èrba", "bari"})
            c->esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES (?)"), {QString::fromUtf8(nome)});
        auto q = c->prepara(QStringLiteral("SELECT Comune FROM Comuni ORDER BY Comune"));
        QStringList ordine;
        while (q.next())
            ordine << q.testo(0);
        QCOMPARE(ordine, QStringList({"ancona", "bari", QString::fromUtf8("Èrba"), QString::fromUtf8("Forlì"), "Zola"}));
        auto uguale = c->prepara(QStringLiteral("SELECT count(*) FROM Comuni WHERE Comune = ?"));
        uguale.bindTutti({QStringLiteral("erba")});
        QVERIFY(uguale.next());
        QCOMPARE(uguale.intero(0), 1);
    }
};

QV_REGISTER_TEST(tst_Confronto);
#include "tst_Confronto.moc"
