#include "support/TestRegistry.h"

#include "documents/data/DigitazioneSuUnaParte.h"

#include <QTest>

using documenti::DigitazioneSuUnaParte;

// A number typed over one part of a date selected alone changes that part; what else is typed, or
// a digit more than the part takes, is left to a whole date, which begins with the digits typed.
class tst_DigitazioneSuUnaParte : public QObject
{
    Q_OBJECT

private slots:
    // Only one part, all its digits and nothing else, is typed over alone.
    void soloUnaParte_data()
    {
        QTest::addColumn<int>("inizio");
        QTest::addColumn<int>("lunghezza");
        QTest::addColumn<bool>("parte");
        QTest::newRow("the day") << 0 << 2 << true;
        QTest::newRow("the month") << 3 << 2 << true;
        QTest::newRow("the year") << 6 << 4 << true;
        QTest::newRow("the caret in the day") << 1 << 0 << false;
        QTest::newRow("one digit of the day") << 0 << 1 << false;
        QTest::newRow("the day and its slash") << 0 << 3 << false;
        QTest::newRow("day and month") << 0 << 5 << false;
        QTest::newRow("the whole date") << 0 << 10 << false;
        QTest::newRow("a slash") << 2 << 1 << false;
        QTest::newRow("beyond the text") << 8 << 4 << false;
    }
    void soloUnaParte()
    {
        QFETCH(int, inizio);
        QFETCH(int, lunghezza);
        QTEST(DigitazioneSuUnaParte::sopra(QStringLiteral("15/12/2026"), inizio, lunghezza).has_value(), "parte");
    }

    void digitazione_data()
    {
        QTest::addColumn<int>("inizio");
        QTest::addColumn<int>("lunghezza");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("testo");     // while the part takes them
        QTest::addColumn<QString>("presi");     // the characters it took
        QTest::addColumn<int>("cursore");
        QTest::newRow("20 over the day") << 0 << 2 << "20" << "20/12/2026" << "20" << 2;
        QTest::newRow("one digit over the month") << 3 << 2 << "3" << "15/3/2026" << "3" << 4;
        QTest::newRow("the year") << 6 << 4 << "2027" << "15/12/2027" << "2027" << 10;
        // A separator, or a third digit, is not the part's: a whole date being typed.
        QTest::newRow("a whole date over the day") << 0 << 2 << "15/11/2026" << "15/12/2026" << "15" << 2;
        QTest::newRow("a third digit over the day") << 0 << 2 << "151" << "15/12/2026" << "15" << 2;
        QTest::newRow("a point over the month") << 3 << 2 << "3." << "15/3/2026" << "3" << 4;
        QTest::newRow("a fifth digit over the year") << 6 << 4 << "20255" << "15/12/2025" << "2025" << 10;
    }
    void digitazione()
    {
        QFETCH(int, inizio);
        QFETCH(int, lunghezza);
        QFETCH(QString, digitato);
        QFETCH(QString, presi);
        auto parte = DigitazioneSuUnaParte::sopra(QStringLiteral("15/12/2026"), inizio, lunghezza);
        QVERIFY(parte);
        QString presiDavvero;
        for (const QChar carattere : digitato) {
            if (!parte->digita(carattere))
                break;
            presiDavvero += carattere;
        }
        QCOMPARE(presiDavvero, presi);
        QCOMPARE(parte->digitato(), presi);
        QTEST(parte->testo(), "testo");
        QTEST(parte->cursore(), "cursore");
    }
};

QV_REGISTER_TEST(tst_DigitazioneSuUnaParte);
#include "tst_DigitazioneSuUnaParte.moc"
