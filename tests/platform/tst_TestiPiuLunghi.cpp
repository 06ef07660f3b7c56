/*
 * Feeds TestiPiuLunghi one length per row, in row order, then compares the rows it keeps with the
 * expected list, covering no rows, fewer than eight, a longest one arriving last, a longer one
 * displacing the shortest, and ties where the earlier row wins.
 */
#include "support/TestRegistry.h"

#include "platform/TestiPiuLunghi.h"

#include <QTest>

class tst_TestiPiuLunghi : public QObject
{
    Q_OBJECT

private slots:
    // The rows of the eight longest texts, longest first; of texts as long, the first ones.
    void righeTenute_data()
    {
        QTest::addColumn<QList<int>>("lunghezze"); // by row
        QTest::addColumn<QList<int>>("righe");
        QTest::newRow("none") << QList<int>{} << QList<int>{};
        QTest::newRow("fewer than eight") << QList<int>{3, 9, 1} << QList<int>{1, 0, 2};
        // Ten rows of 5 and a row 10 of 40: row 10 comes first, followed by the first seven of the
        // equal rows.
        QTest::newRow("the longest at the end") << QList<int>{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 40}
                                                << QList<int>{10, 0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("a longer one takes the shortest's place")
            << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 10, 0, 11} << QList<int>{11, 9, 0, 1, 2, 3, 4, 5};
        // Rows 0 and 10 both have 2, and row 0 stays ahead; of the nine 1s only rows 1 to 6 fit.
        QTest::newRow("equals later are not kept") << QList<int>{2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}
                                                   << QList<int>{0, 10, 1, 2, 3, 4, 5, 6};
    }
    void righeTenute()
    {
        QFETCH(QList<int>, lunghezze);
        QFETCH(QList<int>, righe);
        TestiPiuLunghi piuLunghi;
        for (int r = 0; r < lunghezze.size(); ++r)
            piuLunghi.considera(r, lunghezze[r]);
        QList<int> tenute;
        // righe() yields qsizetype rows, narrowed to int for the comparison.
        for (const qsizetype riga : piuLunghi.righe())
            tenute << int(riga);
        QCOMPARE(tenute, righe);
    }
};

QV_REGISTER_TEST(tst_TestiPiuLunghi);
#include "tst_TestiPiuLunghi.moc"
