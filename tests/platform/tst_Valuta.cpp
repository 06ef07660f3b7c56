/*
 * Exercises Valuta, an amount counted in ten-thousandths, together with Percentuale in hundredths
 * of a point and Quantita in thousandths: rounding to the cent both half away from zero and half
 * to even, percentages, raises and cuts, cascades of three discounts computed at once or step by
 * step, products with a quantity and division by one, and the document and stock-load line totals
 * of CalcoloRiga. Every table gives its inputs and expected results as raw integer counts, so each
 * value can be traced by hand. The overflow cases pass calculations as std::function objects, so
 * one test body checks that each of them throws Errore number 6 instead of producing an amount.
 */
#include "support/TestRegistry.h"

#include "platform/Errore.h"
#include "platform/money/CalcoloRiga.h"
#include "platform/money/Valuta.h"

#include <QTest>
#include <cmath>
#include <functional>
#include <limits>

// These declarations let ScontiInCascata and the calculation type serve as QTest data columns.
Q_DECLARE_METATYPE(ScontiInCascata)
Q_DECLARE_METATYPE(std::function<Valuta()>)

namespace {
// Builds an amount from raw ten-thousandths: dm(12350) is 1,2350.
Valuta dm(qint64 decimillesimi) { return Valuta::daDecimillesimi(decimillesimi); }
// Discounts in hundredths of a point: 1000 is 10 %.
ScontiInCascata sconti(qint64 s1, qint64 s2, qint64 s3)
{
    return {Percentuale::daCentesimi(s1), Percentuale::daCentesimi(s2), Percentuale::daCentesimi(s3)};
}
// The extremes of qint64, used both for the edge roundings and to push every operation past its
// range.
constexpr qint64 Massimo = std::numeric_limits<qint64>::max();
constexpr qint64 Minimo = std::numeric_limits<qint64>::min();
} // namespace

class tst_Valuta : public QObject
{
    Q_OBJECT

private slots:
    void arrotondamentoAlCentesimo_data()
    {
        QTest::addColumn<qint64>("decimillesimi");
        QTest::addColumn<qint64>("atteso");
        QTest::addColumn<qint64>("pari"); // half to even
        // 12349 has 49 ten-thousandths past the cent, below the half of 50, so both modes go down
        // to 12300.
        QTest::newRow("down") << qint64(12349) << qint64(12300) << qint64(12300);
        QTest::newRow("half up") << qint64(12350) << qint64(12400) << qint64(12400);
        // 12250 is exactly half: away from zero gives 12300, while half to even keeps the even
        // cent 122, so 12200.
        QTest::newRow("half, even below") << qint64(12250) << qint64(12300) << qint64(12200);
        QTest::newRow("just over half") << qint64(12251) << qint64(12300) << qint64(12300);
        QTest::newRow("negative half away") << qint64(-12350) << qint64(-12400) << qint64(-12400);
        QTest::newRow("negative half, even above") << qint64(-12250) << qint64(-12300) << qint64(-12200);
        QTest::newRow("negative down") << qint64(-12349) << qint64(-12300) << qint64(-12300);
        // 50 ten-thousandths is half a cent: away from zero gives one cent (100), while to even
        // gives zero cents.
        QTest::newRow("half a cent to zero") << qint64(50) << qint64(100) << qint64(0);
        QTest::newRow("exact") << qint64(-500) << qint64(-500) << qint64(-500);
        QTest::newRow("zero") << qint64(0) << qint64(0) << qint64(0);
        // Massimo ends in 07 and Minimo in 08, so both round toward zero, to Massimo − 7 and
        // Minimo + 8, and stay in range.
        QTest::newRow("largest") << Massimo << Massimo - 7 << Massimo - 7;
        QTest::newRow("smallest") << Minimo << Minimo + 8 << Minimo + 8;
    }
    void arrotondamentoAlCentesimo()
    {
        QFETCH(qint64, decimillesimi);
        QFETCH(qint64, atteso);
        QFETCH(qint64, pari);
        QCOMPARE(dm(decimillesimi).arrotondataAlCentesimo().decimillesimi(), atteso);
        QCOMPARE(dm(decimillesimi).arrotondataAlCentesimo(Valuta::Arrotondamento::MetaAlPari).decimillesimi(), pari);
    }

    void percentuale_data()
    {
        QTest::addColumn<qint64>("importo");
        QTest::addColumn<qint64>("centesimiDiPunto");
        QTest::addColumn<qint64>("viaDaZero");
        QTest::addColumn<qint64>("pari");
        // The result stays in ten-thousandths: importo × hundredths / 10000, e.g. 99900 × 12200 /
        // 10000 = 121878, which is exact.
        QTest::newRow("22 % of 100") << qint64(1000000) << qint64(2200) << qint64(220000) << qint64(220000);
        QTest::newRow("VAT-inclusive 9,99 at 22 %") << qint64(99900) << qint64(12200) << qint64(121878) << qint64(121878);
        // 5 × 1000 / 10000 = 0,5: away from zero gives 1, to even gives 0; 15 gives 1,5, and both
        // modes give 2.
        QTest::newRow("half, even below") << qint64(5) << qint64(1000) << qint64(1) << qint64(0);
        QTest::newRow("half, even above") << qint64(15) << qint64(1000) << qint64(2) << qint64(2);
        QTest::newRow("negative half") << qint64(-5) << qint64(1000) << qint64(-1) << qint64(0);
        QTest::newRow("negative percentage") << qint64(15) << qint64(-1000) << qint64(-2) << qint64(-2);
        QTest::newRow("12,50 %") << qint64(10000000) << qint64(1250) << qint64(1250000) << qint64(1250000);
        QTest::newRow("33,33 % of a cent") << qint64(100) << qint64(3333) << qint64(33) << qint64(33);
        // 5000 × 1 / 10000 = 0,5 again, so it becomes 1 or 0 depending on the mode.
        QTest::newRow("0,01 % of 0,50") << qint64(5000) << qint64(1) << qint64(1) << qint64(0);
        QTest::newRow("1 % of 999.999,99") << qint64(9999999900) << qint64(100) << qint64(99999999) << qint64(99999999);
    }
    void percentuale()
    {
        QFETCH(qint64, importo);
        QFETCH(qint64, centesimiDiPunto);
        QFETCH(qint64, viaDaZero);
        QFETCH(qint64, pari);
        const Percentuale p = Percentuale::daCentesimi(centesimiDiPunto);
        QCOMPARE(dm(importo).percentuale(p).decimillesimi(), viaDaZero);
        QCOMPARE(dm(importo).percentuale(p, Valuta::Arrotondamento::MetaAlPari).decimillesimi(), pari);
    }

    // Raises and cuts as the price-list update stores them.
    void variazione_data()
    {
        QTest::addColumn<qint64>("prezzo");
        QTest::addColumn<qint64>("centesimiDiPunto");
        QTest::addColumn<qint64>("atteso");
        // The price is multiplied by (10000 + hundredths) / 10000: 9999999900 × 1,01 =
        // 10099999899.
        QTest::newRow("999.999,99 + 1 %") << qint64(9999999900) << qint64(100) << qint64(10099999899);
        QTest::newRow("9,99 + 7 %") << qint64(99900) << qint64(700) << qint64(106893);
        // A raise rounds the half away from zero (5 × 1,1 = 5,5 → 6); a cut takes the half off (5
        // × 0,9 = 4,5 → 4, 15 × 0,9 = 13,5 → 13).
        QTest::newRow("half a ten-thousandth up") << qint64(5) << qint64(1000) << qint64(6);
        QTest::newRow("cut: the half goes off the price") << qint64(5) << qint64(-1000) << qint64(4);
        QTest::newRow("cut: a half always goes off the price") << qint64(15) << qint64(-1000) << qint64(13);
        QTest::newRow("14 + 25 %") << qint64(14) << qint64(2500) << qint64(18);
        QTest::newRow("minus 100 % is zero") << qint64(123450) << qint64(-10000) << qint64(0);
        QTest::newRow("plus 999 %") << qint64(10000) << qint64(99900) << qint64(109900);
        QTest::newRow("negative price, half away from zero") << qint64(-5) << qint64(1000) << qint64(-6);
        QTest::newRow("100 + 2,5 %") << qint64(1000000) << qint64(250) << qint64(1025000);
        // 99900 × 0,6667 = 66603,33, which becomes 66603.
        QTest::newRow("9,99 - 33,33 %") << qint64(99900) << qint64(-3333) << qint64(66603);
        QTest::newRow("0 %") << qint64(12345) << qint64(0) << qint64(12345);
    }
    void variazione()
    {
        QFETCH(qint64, prezzo);
        QFETCH(qint64, centesimiDiPunto);
        QFETCH(qint64, atteso);
        QCOMPARE(dm(prezzo).variataDi(Percentuale::daCentesimi(centesimiDiPunto)).decimillesimi(), atteso);
    }

    void cascata_data()
    {
        QTest::addColumn<qint64>("prezzo");
        QTest::addColumn<ScontiInCascata>("sconti");
        QTest::addColumn<qint64>("esatta"); // rounded once, half away from zero
        QTest::addColumn<qint64>("passoPasso"); // each step half to even
        // The discounts multiply: 0,9 × 0,9 × 0,9 = 0,729 of 1000000 is 729000.
        QTest::newRow("10, 10, 10 is 72,9 %, not 70 %") << qint64(1000000) << sconti(1000, 1000, 1000) << qint64(729000) << qint64(729000);
        QTest::newRow("0,99 less 33 %") << qint64(9900) << sconti(3300, 0, 0) << qint64(6633) << qint64(6633);
        QTest::newRow("9,99 less 10, 10, 10") << qint64(99900) << sconti(1000, 1000, 1000) << qint64(72827) << qint64(72827);
        // 5 × 0,9 = 4,5: rounded once, away from zero, it gives 5; the step rounding, to even,
        // gives 4.
        QTest::newRow("a half at the end") << qint64(5) << sconti(1000, 0, 0) << qint64(5) << qint64(4);
        // Exact: 15 × 0,81 = 12,15 → 12. Step by step: 15 × 0,9 = 13,5 → 14 (even), then 14 × 0,9
        // = 12,6 → 13.
        QTest::newRow("halves between the steps") << qint64(15) << sconti(1000, 1000, 0) << qint64(12) << qint64(13);
        QTest::newRow("negative price") << qint64(-15) << sconti(1000, 1000, 0) << qint64(-12) << qint64(-13);
        QTest::newRow("no discount") << qint64(12345) << sconti(0, 0, 0) << qint64(12345) << qint64(12345);
        QTest::newRow("only the third") << qint64(1000000) << sconti(0, 0, 500) << qint64(950000) << qint64(950000);
        QTest::newRow("12,5 %") << qint64(1000000) << sconti(1250, 0, 0) << qint64(875000) << qint64(875000);
        QTest::newRow("negative discount raises") << qint64(1000000) << sconti(-1000, 0, 0) << qint64(1100000) << qint64(1100000);
        // A single 100 % step makes the factor zero, whatever the other discounts.
        QTest::newRow("100 % leaves nothing") << qint64(99900) << sconti(5000, 10000, 1000) << qint64(0) << qint64(0);
    }
    void cascata()
    {
        QFETCH(qint64, prezzo);
        QFETCH(ScontiInCascata, sconti);
        QFETCH(qint64, esatta);
        QFETCH(qint64, passoPasso);
        QCOMPARE(dm(prezzo).scontata(sconti).decimillesimi(), esatta);
        QCOMPARE(dm(prezzo).scontataPassoPasso(sconti).decimillesimi(), passoPasso);
    }

    void quantita_data()
    {
        QTest::addColumn<qint64>("prezzo");
        QTest::addColumn<qint64>("millesimi");
        QTest::addColumn<qint64>("atteso"); // to the ten-thousandth
        QTest::addColumn<qint64>("alCentesimo"); // rounded once to the cent
        QTest::newRow("19,99 x 3") << qint64(199900) << qint64(3000) << qint64(599700) << qint64(599700);
        // 6633 × 3 = 19899 to the ten-thousandth; rounded once to the cent it becomes 19900.
        QTest::newRow("0,6633 x 3") << qint64(6633) << qint64(3000) << qint64(19899) << qint64(19900);
        // 12345 × 1,5 = 18517,5 → 18518; to the cent, the 17,5 past 18500 is below half, so 18500.
        QTest::newRow("1,2345 x 1,5") << qint64(12345) << qint64(1500) << qint64(18518) << qint64(18500);
        // 99 × 0,5 = 49,5: it gives 50 to the ten-thousandth, but rounding that 50 again to the
        // cent would give 100, whereas rounding 49,5 once gives 0.
        QTest::newRow("no double rounding") << qint64(99) << qint64(500) << qint64(50) << qint64(0);
        QTest::newRow("half a cent") << qint64(100) << qint64(500) << qint64(50) << qint64(100);
        QTest::newRow("negative quantity") << qint64(1000000) << qint64(-2000) << qint64(-2000000) << qint64(-2000000);
        QTest::newRow("negative half") << qint64(1) << qint64(-500) << qint64(-1) << qint64(0);
        QTest::newRow("three decimals") << qint64(10000000) << qint64(1) << qint64(10000) << qint64(10000);
        QTest::newRow("zero") << qint64(123456) << qint64(0) << qint64(0) << qint64(0);
        // 999999999999 × 999999999 = 999999998999000000001, past 64 bits, so the result, once
        // divided by 1000 to 999999998999000000, needs a wider intermediate.
        QTest::newRow("product beyond 64 bits") << qint64(999999999999) << qint64(999999999) << qint64(999999998999000000)
                                                << qint64(999999998999000000);
    }
    void quantita()
    {
        QFETCH(qint64, prezzo);
        QFETCH(qint64, millesimi);
        QFETCH(qint64, atteso);
        QFETCH(qint64, alCentesimo);
        QCOMPARE(dm(prezzo).perQuantita(Quantita::daMillesimi(millesimi)).decimillesimi(), atteso);
        QCOMPARE(dm(prezzo).perQuantitaAlCentesimo(Quantita::daMillesimi(millesimi)).decimillesimi(), alCentesimo);
    }

    void divisione_data()
    {
        QTest::addColumn<qint64>("importo");
        QTest::addColumn<qint64>("millesimi");
        QTest::addColumn<qint64>("atteso");
        // The amount is multiplied by 1000 / thousandths: 250000 × 1000 / 10000 = 25000.
        QTest::newRow("average cost 25,00 / 10") << qint64(250000) << qint64(10000) << qint64(25000);
        QTest::newRow("30,00 / 12") << qint64(300000) << qint64(12000) << qint64(25000);
        QTest::newRow("100 / 3") << qint64(1000000) << qint64(3000) << qint64(333333);
        QTest::newRow("200 / 3") << qint64(2000000) << qint64(3000) << qint64(666667);
        // Division rounds the half to even: 5 / 2 = 2,5 → 2, 15 / 2 = 7,5 → 8, −5 / 2 = −2,5 → −2.
        QTest::newRow("half, even below") << qint64(5) << qint64(2000) << qint64(2);
        QTest::newRow("half, even above") << qint64(15) << qint64(2000) << qint64(8);
        QTest::newRow("negative half") << qint64(-5) << qint64(2000) << qint64(-2);
        QTest::newRow("negative quantity") << qint64(1000000) << qint64(-3000) << qint64(-333333);
        // Dividing by one thousandth multiplies by 1000: 10000 gives 10000000.
        QTest::newRow("by a thousandth") << qint64(10000) << qint64(1) << qint64(10000000);
        QTest::newRow("by a fraction") << qint64(10000) << qint64(2500) << qint64(4000);
    }
    void divisione()
    {
        QFETCH(qint64, importo);
        QFETCH(qint64, millesimi);
        QFETCH(qint64, atteso);
        QCOMPARE(dm(importo).divisaPer(Quantita::daMillesimi(millesimi)).decimillesimi(), atteso);
    }

    // Divides by a default-built Quantita, which the test takes as zero: only Errore number 11 may
    // come out, no result.
    void divisionePerZero()
    {
        try {
            dm(10000).divisaPer(Quantita());
            QFAIL("no error");
        } catch (const Errore &errore) {
            QCOMPARE(errore.numero(), 11);
        }
    }

    void overflow_data()
    {
        // The column holds each calculation and not its result, so the throw happens inside the
        // test's try block and not while the table is built.
        QTest::addColumn<std::function<Valuta()>>("calcolo");
        const Valuta massimo = dm(Massimo);
        QTest::newRow("times a quantity") << std::function<Valuta()>([=] { return massimo.perQuantita(Quantita::intera(2)); });
        QTest::newRow("negative times a quantity")
            << std::function<Valuta()>([=] { return dm(Minimo).perQuantita(Quantita::intera(-1)); });
        QTest::newRow("line total") << std::function<Valuta()>([=] {
            // (Massimo / 2) × 3 × 0,9 is about 1,35 × Massimo, beyond range even after the
            // discount.
            return dm(Massimo / 2).perQuantitaAlCentesimo(Quantita::intera(3), sconti(1000, 0, 0));
        });
        QTest::newRow("raise") << std::function<Valuta()>([=] { return massimo.variataDi(Percentuale::intera(1)); });
        QTest::newRow("percentage") << std::function<Valuta()>([=] { return dm(Massimo / 2).percentuale(Percentuale::intera(999)); });
        QTest::newRow("cascade of surcharges")
            << std::function<Valuta()>([=] { return dm(Massimo / 2).scontata(sconti(-5000, -5000, 0)); });
        QTest::newRow("step by step")
            << std::function<Valuta()>([=] { return massimo.scontataPassoPasso(sconti(-5000, 0, 0)); });
        QTest::newRow("divided by a thousandth") << std::function<Valuta()>([=] { return massimo.divisaPer(Quantita::daMillesimi(1)); });
        QTest::newRow("sum") << std::function<Valuta()>([=] { return massimo + dm(1); });
        QTest::newRow("sum of negatives") << std::function<Valuta()>([=] { return dm(Minimo) + dm(-1); });
        QTest::newRow("difference") << std::function<Valuta()>([=] { return dm(Minimo) - dm(1); });
        QTest::newRow("difference of a negative") << std::function<Valuta()>([=] { return massimo - dm(-1); });
        QTest::newRow("added in place") << std::function<Valuta()>([=] {
            // Massimo / 2 + 1 doubled is exactly Massimo + 1, the smallest overflow.
            Valuta somma = dm(Massimo / 2 + 1);
            somma += somma;
            return somma;
        });
        QTest::newRow("subtracted in place") << std::function<Valuta()>([=] {
            // (Minimo / 2 − 1) − (Massimo / 2 + 1) is exactly Minimo − 1.
            Valuta differenza = dm(Minimo / 2 - 1);
            differenza -= dm(Massimo / 2 + 1);
            return differenza;
        });
        QTest::newRow("negated smallest") << std::function<Valuta()>([=] { return -dm(Minimo); });
        QTest::newRow("times a whole number") << std::function<Valuta()>([=] { return dm(Massimo / 3) * 4; });
        // Massimo / 1000 euro is ten times Massimo in ten-thousandths; Minimo / 10 cents is ten
        // times Minimo.
        QTest::newRow("from euro") << std::function<Valuta()>([=] { return Valuta::daEuro(Massimo / 1000); });
        QTest::newRow("from cents") << std::function<Valuta()>([=] { return Valuta::daCentesimi(Minimo / 10); });
        // 1e15 euro is 1e19 ten-thousandths, above Massimo (about 9,22e18), whereas −9e14 below
        // still fits.
        QTest::newRow("from a double") << std::function<Valuta()>([=] { return Valuta::daDouble(1e15); });
        QTest::newRow("from not a number") << std::function<Valuta()>([=] { return Valuta::daDouble(std::nan("")); });
        QTest::newRow("times a double") << std::function<Valuta()>([=] { return massimo.per(1.5); });
        QTest::newRow("product beyond 128 bits") << std::function<Valuta()>([=] {
            // Massimo times Massimo thousandths is already about 8,5e37 before the discounts, and
            // still has to end in the overflow error.
            return massimo.perQuantitaAlCentesimo(Quantita::daMillesimi(Massimo), sconti(1, 1, 1));
        });
    }
    void overflow()
    {
        QFETCH(std::function<Valuta()>, calcolo);
        try {
            const Valuta risultato = calcolo();
            // If nothing is thrown, the message reports the amount that came back.
            QFAIL(qPrintable(QStringLiteral("no error, %1").arg(risultato.decimillesimi())));
        } catch (const Errore &errore) {
            QCOMPARE(errore.numero(), 6);
            QCOMPARE(errore.descrizione(), QStringLiteral("Overflow."));
        }
    }

    void rigaDocumentoECarico_data()
    {
        QTest::addColumn<qint64>("prezzo");
        QTest::addColumn<qint64>("millesimi");
        QTest::addColumn<ScontiInCascata>("sconti");
        QTest::addColumn<qint64>("scontatoDocumento");
        QTest::addColumn<qint64>("totaleDocumento");
        QTest::addColumn<qint64>("scontatoCarico");
        QTest::addColumn<qint64>("totaleCarico");
        // As the table expects, the document's discounted price is kept to the ten-thousandth and
        // its total is that price times the quantity, rounded to the cent; the load shows its
        // price rounded to the cent, but its total comes from the unrounded discounted price.
        QTest::newRow("100,00 less 10, 10, 10, twice") << qint64(1000000) << qint64(2000) << sconti(1000, 1000, 1000)
                                                    << qint64(729000) << qint64(1458000) << qint64(729000) << qint64(1458000);
        // Document: 6633 × 3 = 19899 → 19900. Load: price 6600, yet the total is still 19900, not
        // 6600 × 3 = 19800.
        QTest::newRow("0,99 less 33 %, three: 1,99 not 1,98") << qint64(9900) << qint64(3000) << sconti(3300, 0, 0)
                                                           << qint64(6633) << qint64(19900) << qint64(6600) << qint64(19900);
        QTest::newRow("a price with three decimals is first rounded") << qint64(12350) << qint64(1000) << sconti(0, 0, 0)
                                                                      << qint64(12400) << qint64(12400) << qint64(12400) << qint64(12400);
        QTest::newRow("100 less 10, 5, three") << qint64(1000000) << qint64(3000) << sconti(1000, 500, 0) << qint64(855000)
                                            << qint64(2565000) << qint64(855000) << qint64(2565000);
        // Document: 72827 × 2 = 145654 → 145700; the load's price is 72800, but its total is also
        // 145700.
        QTest::newRow("9,99 less 10, 10, 10, twice: 14,57 not 14,56") << qint64(99900) << qint64(2000) << sconti(1000, 1000, 1000)
                                                                      << qint64(72827) << qint64(145700) << qint64(72800) << qint64(145700);
        // 99900 × 0,95 = 94905, then × 0,9 = 85414,5, which the document keeps as 85414, giving
        // 85414000 over 1000 units; the load's total is the unrounded 85414,5 × 1000 = 85414500.
        QTest::newRow("the step rounding shows on a large quantity") << qint64(99900) << qint64(1000000) << sconti(500, 1000, 0)
                                                                     << qint64(85414) << qint64(85414000) << qint64(85400)
                                                                     << qint64(85414500);
        QTest::newRow("negative quantity") << qint64(1000000) << qint64(-2000) << sconti(1000, 0, 0) << qint64(900000)
                                           << qint64(-1800000) << qint64(900000) << qint64(-1800000);
    }
    void rigaDocumentoECarico()
    {
        QFETCH(qint64, prezzo);
        QFETCH(qint64, millesimi);
        QFETCH(ScontiInCascata, sconti);
        QFETCH(qint64, scontatoDocumento);
        QFETCH(qint64, totaleDocumento);
        QFETCH(qint64, scontatoCarico);
        QFETCH(qint64, totaleCarico);
        const auto documento = CalcoloRiga::Documento(dm(prezzo), Quantita::daMillesimi(millesimi), sconti);
        QCOMPARE(documento.prezzoScontato.decimillesimi(), scontatoDocumento);
        QCOMPARE(documento.totale.decimillesimi(), totaleDocumento);
        const auto carico = CalcoloRiga::Carico(dm(prezzo), Quantita::daMillesimi(millesimi), sconti);
        QCOMPARE(carico.prezzoScontato.decimillesimi(), scontatoCarico);
        QCOMPARE(carico.totale.decimillesimi(), totaleCarico);
    }

    void prodottiEConversioni()
    {
        // Products with a double are rounded to the ten-thousandth, half away from zero.
        QCOMPARE(Valuta::daEuro(100).per(0.22), Valuta::daEuro(22));
        QCOMPARE(Valuta::daCentesimi(1999).per(3), Valuta::daCentesimi(5997));
        QCOMPARE(Valuta::daDecimillesimi(5).per(0.5), Valuta::daDecimillesimi(3)); // 2.5 → 3, half away
        QCOMPARE(Valuta::daDecimillesimi(-5).per(0.5), Valuta::daDecimillesimi(-3));
        // 1234,56785 euro is 12345678,5 ten-thousandths, which the table expects as 12345679;
        // −0,00005 is −0,5, which becomes −1.
        QCOMPARE(Valuta::daDouble(1234.56785), Valuta::daDecimillesimi(12345679));
        QCOMPARE(Valuta::daDouble(-0.00005), Valuta::daDecimillesimi(-1));
        QCOMPARE(Valuta::daEuro(3) - Valuta::daCentesimi(50), Valuta::daCentesimi(250));
        QVERIFY(Valuta::daCentesimi(-1) < Valuta());
        // The edges themselves are still amounts.
        QCOMPARE((dm(Massimo - 1) + dm(1)).decimillesimi(), Massimo);
        QCOMPARE((dm(Minimo + 1) - dm(1)).decimillesimi(), Minimo);
        QCOMPARE((-dm(Massimo)).decimillesimi(), Minimo + 1);
        QCOMPARE(Valuta::daDouble(-9e14).decimillesimi(), qint64(-9e18));
    }
};

QV_REGISTER_TEST(tst_Valuta);
#include "tst_Valuta.moc"
