/*
 * Checks the stock rules ApplicaCarico, StornaCarico and ApplicaDifferenza on a GiacenzaArticolo
 * held in memory, with no database involved. Each data row gives the stock before as text, an
 * operation name with its line text, and the stock expected after. regole parses the stock and the
 * lines with the helpers below and applies the named rule. It then formats the result back with
 * the documenti text functions and compares the strings. The cases cover the weighted average
 * cost, the date and last cost of the latest load, and loads onto stock that was sold short.
 */
#include "support/TestRegistry.h"

#include "core/data/modFunzioniComuni.h"
#include "documents/data/TestiDettaglio.h"
#include "warehouse/data/RegoleMagazzino.h"

#include <QTest>

using namespace magazzino;

namespace {

// qFatal stops the whole run on text that is not an amount, so a mistyped data row cannot pass
// unnoticed.
Valuta importo(const QString &testo)
{
    const auto letto = modFunzioniComuni::LeggiImporto(testo);
    if (!letto)
        qFatal("not an amount: %s", qPrintable(testo));
    return *letto;
}

Quantita quantita(const QString &testo)
{
    return documenti::LeggiQuantita(testo).value();
}

// "date|last cost|average cost|value loaded|loaded|on hand"; the date may be empty (never loaded).
GiacenzaArticolo giacenza(const QString &testo)
{
    // The fields are taken by position; an empty date gives an invalid QDate, which testo turns
    // back into an empty string, so "|0|0|0|0|0" keeps its empty date.
    const QStringList p = testo.split(QLatin1Char('|'));
    GiacenzaArticolo g;
    g.dataUltimoCarico = QDate::fromString(p[0], Qt::ISODate);
    g.costoUltimo = importo(p[1]);
    g.costoMedio = importo(p[2]);
    g.caricoValore = importo(p[3]);
    g.carico = quantita(p[4]);
    g.giacenza = quantita(p[5]);
    return g;
}

QString testo(const GiacenzaArticolo &g)
{
    return QStringList{g.dataUltimoCarico.toString(Qt::ISODate), documenti::TestoPrezzo(g.costoUltimo),
                       documenti::TestoPrezzo(g.costoMedio), documenti::TestoPrezzo(g.caricoValore),
                       documenti::TestoQuantita(g.carico), documenti::TestoQuantita(g.giacenza)}
        .join(QLatin1Char('|'));
}

// "quantity price total"
MovimentoRiga riga(const QString &testo)
{
    // The quantity, price and total fill MovimentoRiga's members in declaration order.
    const QStringList p = testo.split(QLatin1Char(' '));
    return {quantita(p[0]), importo(p[1]), importo(p[2])};
}

} // namespace

class tst_RegoleMagazzino : public QObject
{
    Q_OBJECT

private slots:
    // Each case: the article's stock, what happens to it, and the stock afterwards.
    // carico: "line date"; storno: "line"; differenza: "old line > new line date".
    void regole_data()
    {
        QTest::addColumn<QString>("prima");
        QTest::addColumn<QString>("operazione");
        QTest::addColumn<QString>("dati");
        QTest::addColumn<QString>("dopo");
        // 10 on hand loaded on 2005-01-10 at 2,50, value 25,00; many rows start from it.
        const QString dieci = QStringLiteral("2005-01-10|2,50|2,50|25,00|10|10");
        QTest::newRow("first load") << "|0|0|0|0|0" << "carico" << "10 2,50 25,00 2005-01-10" << dieci;
        // 25,00 + 20,00 = 45,00 over 15 gives 3,00; the later date brings a last cost of 4,00.
        QTest::newRow("second load at another price")
            << dieci << "carico" << "5 4,00 20,00 2005-01-12" << "2005-01-12|4,00|3,00|45,00|15|15";
        // 10,00 over 3 is 3,3333 to four decimals, while the last cost is the line's 3,33.
        QTest::newRow("average to the ten-thousandth, half to even")
            << "|0|0|0|0|0" << "carico" << "3 3,33 10,00 2005-01-10" << "2005-01-10|3,33|3,3333|10,00|3|3";
        // The line is dated before 2005-03-01, so only value and quantity move: 50,00 over 20 is
        // 2,50.
        QTest::newRow("older load: date and last cost stay")
            << "2005-03-01|3,00|3,00|30,00|10|10" << "carico" << "10 2,00 20,00 2005-02-01"
            << "2005-03-01|3,00|2,50|50,00|20|20";
        QTest::newRow("same day: the later line's cost")
            << dieci << "carico" << "10 3,50 35,00 2005-01-10" << "2005-01-10|3,50|3,00|60,00|20|20";
        // 0 on hand worth 0,00; the average is not worked out from 0 over 0.
        QTest::newRow("back to zero: average kept")
            << dieci << "storno" << "10 2,50 25,00" << "2005-01-10|2,50|2,50|0,00|0|0";
        // Goods sold before they were loaded: the load onto a stock of zero or less costs its own
        // unit price, whatever value and average the article held; the goods sold before it come out
        // of the value at that price, as a sale after it would.
        QTest::newRow("sold before the first load: 19, then 100 at 6,50")
            << "|0|0|0|-19|-19" << "carico" << "100 6,50 650,00 2005-01-10" << "2005-01-10|6,50|6,50|526,50|81|81";
        QTest::newRow("sold before the first load: 15, then 20 at 16,20")
            << "|0|0|0|-15|-15" << "carico" << "20 16,20 324,00 2005-01-10" << "2005-01-10|16,20|16,20|81,00|5|5";
        // The 3,00 held at zero stock is dropped, so the value becomes the load's 40,00.
        QTest::newRow("onto zero stock holding a value: the value counts for nothing")
            << "2005-01-10|2,50|2,50|3,00|0|0" << "carico" << "10 4,00 40,00 2005-01-11"
            << "2005-01-11|4,00|4,00|40,00|10|10";
        // -30 + 20 leaves -10, valued at -10 × 16,20 = -162,00; the old -75,00 is dropped.
        QTest::newRow("onto negative stock, still negative after it")
            << "2005-01-10|2,50|2,50|-75,00|-30|-30" << "carico" << "20 16,20 324,00 2005-01-11"
            << "2005-01-11|16,20|16,20|-162,00|-10|-10";
        // Own price is total over quantity, 10,00 / 3 = 3,3333; 10,00 less the one sold before at
        // that price leaves 6,67 for the 2 on hand.
        QTest::newRow("onto negative stock, own price to the ten-thousandth")
            << "|0|0|0|-1|-1" << "carico" << "3 3,33 10,00 2005-01-10" << "2005-01-10|3,33|3,3333|6,67|2|2";
        // -25,00 + 1,10 = -23,90 over 21 pieces; with the value below zero, the average stays
        // 2,50.
        QTest::newRow("negative value over positive stock: average kept")
            << "2005-01-10|2,50|2,50|-25,00|10|10" << "carico" << "11 0,10 1,10 2005-01-11"
            << "2005-01-11|0,10|2,50|-23,90|21|21";
        // A negative line onto zero stock gives -2 worth -4,00; last cost and date come from the
        // line.
        QTest::newRow("goods sent back from zero stock: average kept")
            << "2005-01-10|2,50|2,50|0,00|0|0" << "carico" << "-2 2,00 -4,00 2005-01-11"
            << "2005-01-11|2,00|2,50|-4,00|-2|-2";
        // An edit swaps the old line for the new one: 25,00 - 25,00 + 30,00 over 10 - 10 + 12.
        QTest::newRow("edit: quantity 10 to 12 at the same price")
            << dieci << "differenza" << "10 2,50 25,00 > 12 2,50 30,00 2005-01-10" << "2005-01-10|2,50|2,50|30,00|12|12";
        // 10 and 10,00 are the same quantity, so the stock comes back unchanged.
        QTest::newRow("edit: 10 to 10,00 changes nothing")
            << dieci << "differenza" << "10 2,50 25,00 > 10,00 2,50 25,00 2005-01-10" << dieci;
        QTest::newRow("edit: new price, same total: average follows the quantity")
            << dieci << "differenza" << "10 2,50 25,00 > 5 5,00 25,00 2005-01-11" << "2005-01-11|5,00|5,00|25,00|5|5";
        // 55,00 - 25,00 + 20,00 = 50,00 over 20 is 2,50.
        QTest::newRow("edit of an older load: last cost and date stay")
            << "2005-03-01|3,00|2,75|55,00|20|20" << "differenza" << "10 2,50 25,00 > 10 2,00 20,00 2005-02-01"
            << "2005-03-01|3,00|2,50|50,00|20|20";
        QTest::newRow("edit down to zero: average kept")
            << dieci << "differenza" << "10 2,50 25,00 > 0 2,50 0 2005-01-10" << "2005-01-10|2,50|2,50|0,00|0|0";
        // Edits and removals of a load onto a stock sold short, the stock before it being what is on
        // hand less the line: the line's share of the value as the load rule gave it is replaced.
        const QString cinque = QStringLiteral("2005-01-10|16,20|16,20|81,00|5|5");
        // The stock before the line is 5 - 20 = -15; the old share of 5 × 16,20 = 81,00 is
        // replaced by 0 × 16,20, leaving 0,00 for 0 on hand.
        QTest::newRow("edit onto stock sold short: 20 to 15")
            << cinque << "differenza" << "20 16,20 324,00 > 15 16,20 243,00 2005-01-10" << "2005-01-10|16,20|16,20|0,00|0|0";
        // -15 + 10 = -5, valued at -5 × 16,20 = -81,00.
        QTest::newRow("edit onto stock sold short: 20 to 10, negative after it")
            << cinque << "differenza" << "20 16,20 324,00 > 10 16,20 162,00 2005-01-10"
            << "2005-01-10|16,20|16,20|-81,00|-5|-5";
        // -15 + 20 at 18,00 leaves 5 worth 90,00, an average of 18,00.
        QTest::newRow("edit onto stock sold short: a new price is the average")
            << cinque << "differenza" << "20 16,20 324,00 > 20 18,00 360,00 2005-01-10" << "2005-01-10|18,00|18,00|90,00|5|5";
        // Before the line there were 2 - 3 = -1; the new own price 20,00 / 3 = 6,6667 values the 2
        // on hand at 13,33.
        QTest::newRow("edit onto stock sold short: own price to the ten-thousandth")
            << "2005-01-10|3,33|3,3333|6,67|2|2" << "differenza" << "3 3,33 10,00 > 3 6,67 20,00 2005-01-10"
            << "2005-01-10|6,67|6,6667|13,33|2|2";
        // 324,00 less the 81,00 the load rule gives for 20 onto -15, plus 0 for 15 onto -15, is
        // 243,00 for 0 on hand; the average is the line's 16,20.
        QTest::newRow("edit onto stock sold short, stored with the earlier average")
            << "2005-01-10|16,20|64,80|324,00|5|5" << "differenza" << "20 16,20 324,00 > 15 16,20 243,00 2005-01-10"
            << "2005-01-10|16,20|16,20|243,00|0|0";
        // A later load at 19,00 (10 more, 271,00 for 15): its value stays, the average follows.
        QTest::newRow("edit onto stock sold short, a later load kept")
            << "2005-01-12|19,00|18,0667|271,00|15|15" << "differenza" << "20 16,20 324,00 > 25 16,20 405,00 2005-01-10"
            << "2005-01-12|19,00|17,60|352,00|20|20";
        // The stock before is -2 - (-2) = 0, so the new line of 2 at 3,00 counts as a load onto
        // zero stock: -4,00 + 4,00 + 6,00 = 6,00 at 3,00.
        QTest::newRow("edit of a return onto zero stock into a load")
            << "2005-01-10|2,50|2,50|-4,00|-2|-2" << "differenza" << "-2 2,00 -4,00 > 2 3,00 6,00 2005-01-10"
            << "2005-01-10|3,00|3,00|6,00|2|2";
        // 5 - 20 leaves -15 on hand; the line's 81,00 share comes out, leaving 0,00, and the
        // average stays 16,20.
        QTest::newRow("removal of a load onto stock sold short")
            << cinque << "storno" << "20 16,20 324,00" << "2005-01-10|16,20|16,20|0,00|-15|-15";
    }
    void regole()
    {
        QFETCH(QString, prima);
        QFETCH(QString, operazione);
        QFETCH(QString, dati);
        GiacenzaArticolo g = giacenza(prima);
        if (operazione == QLatin1String("carico")) {
            // For carico, the date follows the last space and the line comes before it.
            const int spazio = int(dati.lastIndexOf(QLatin1Char(' ')));
            ApplicaCarico(g, riga(dati.left(spazio)), QDate::fromString(dati.mid(spazio + 1), Qt::ISODate));
        } else if (operazione == QLatin1String("storno")) {
            StornaCarico(g, riga(dati));
        } else {
            // For differenza, the old line before " > " has no date; the new line ends with the
            // date to apply.
            const QStringList parti = dati.split(QStringLiteral(" > "));
            const int spazio = int(parti[1].lastIndexOf(QLatin1Char(' ')));
            ApplicaDifferenza(g, riga(parti[0]), riga(parti[1].left(spazio)),
                              QDate::fromString(parti[1].mid(spazio + 1), Qt::ISODate));
        }
        QTEST(testo(g), "dopo");
    }
};

QV_REGISTER_TEST(tst_RegoleMagazzino);
#include "tst_RegoleMagazzino.moc"
