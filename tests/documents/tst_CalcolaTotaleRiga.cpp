/*
 * Runs modFunzioniComuni::CalcolaTotaleRiga on CampiFinti with a table of price, three cascading
 * discounts and quantity. Each row checks the discounted price and row total the call writes, both
 * pre-filled with "old" so every row proves they are overwritten. Each row also checks that the
 * calculation flag was up during the writes and down afterwards, and that price and quantity are
 * left as typed. A separate test forces an Errore and checks that the flag drops and both results
 * are emptied.
 */
#include "support/TestRegistry.h"

#include "CampiFinti.h"
#include "documents/data/FunzioniDettaglio.h"
#include "platform/Errore.h"

#include <QTest>

using documenti::CampoDettaglio;
using testdocumenti::CampiFinti;

class tst_CalcolaTotaleRiga : public QObject
{
    Q_OBJECT

private slots:
    void righe_data()
    {
        QTest::addColumn<QString>("prezzo");
        QTest::addColumn<QList<int>>("sconti");
        QTest::addColumn<QString>("quantita");
        QTest::addColumn<QString>("scontato");
        QTest::addColumn<QString>("totale");
        const QList<int> nessuno{0, 0, 0};
        QTest::newRow("plain") << "12,50" << nessuno << "4" << "12,50" << "50,00";
        // 100 × 0,9 × 0,9 × 0,9 gives 72,90, and times 2 gives 145,80; summing the discounts to 30
        // % would give 70,00.
        QTest::newRow("three discounts in cascade, not summed") << "100,00" << QList<int>{10, 10, 10} << "2" << "72,90"
                                                              << "145,80";
        // 0,99 less 33 % is 0,6633, and times 3 that is 1,9899, which rounds to 1,99. Multiplying
        // the shown 0,66 by 3 would give 1,98.
        QTest::newRow("total from the exact discounted price") << "0,99" << QList<int>{33, 0, 0} << "3" << "0,66" << "1,99";
        // 10,005 is first rounded to 10,01, and less 10 % that is 9,009, which rounds to 9,01.
        // Discounting 10,005 directly would give 9,0045, which rounds to 9,00.
        QTest::newRow("price to the cent before the discounts") << "10,005" << QList<int>{10, 0, 0} << "1" << "9,01"
                                                              << "9,01";
        QTest::newRow("four-decimal price rounded first") << "1,2345" << nessuno << "10" << "1,23" << "12,30";
        // 0,01 × 0,85 is 0,0085, and × 0,5 is 0,00425, which held to four decimals, half to even,
        // is 0,0042. Times 1000 that gives 4,20, even though the shown price rounds to 0,00.
        // Rounding half away from zero would give 4,30.
        QTest::newRow("steps held to the ten-thousandth, half to even") << "0,01" << QList<int>{15, 50, 0} << "1000"
                                                                       << "0,00" << "4,20";
        // 3,33 × 1,5 is 4,995, which rounds to 5,00.
        QTest::newRow("total rounded half away from zero") << "3,33" << nessuno << "1,5" << "3,33" << "5,00";
        QTest::newRow("negative quantity") << "5,50" << QList<int>{0, 20, 0} << "-2" << "4,40" << "-8,80";
        QTest::newRow("grouped price") << "1.234,50" << nessuno << "2" << "1.234,50" << "2.469,00";
        QTest::newRow("100% discount") << "80,00" << QList<int>{100, 0, 0} << "3" << "0,00" << "0,00";
        // A zero or blank quantity, an empty price, or a price reading 0 writes a bare "0" in both
        // fields. A price typed as "0,00" is computed and gives "0,00".
        QTest::newRow("quantity 0") << "10,00" << nessuno << "0" << "0" << "0";
        QTest::newRow("quantity empty") << "10,00" << nessuno << " " << "0" << "0";
        QTest::newRow("price empty") << "" << nessuno << "2" << "0" << "0";
        QTest::newRow("price 0") << " 0 " << QList<int>{10, 0, 0} << "2" << "0" << "0";
        QTest::newRow("price 0,00 computed") << "0,00" << nessuno << "2" << "0,00" << "0,00";
        QTest::newRow("unreadable price counts as 0") << "12a" << nessuno << "2" << "0,00" << "0,00";
        // A quantity that is only a sign or a separator leaves the total empty, while the
        // discounted price is still written. With no price, that price is "0".
        QTest::newRow("half-typed quantity: minus") << "5,50" << nessuno << "-" << "5,50" << "";
        QTest::newRow("half-typed quantity: comma") << "5,50" << nessuno << "," << "5,50" << "";
        QTest::newRow("half-typed quantity: point") << "5,50" << nessuno << "." << "5,50" << "";
        QTest::newRow("half-typed quantity, no price") << "" << nessuno << "-" << "0" << "";
    }
    void righe()
    {
        QFETCH(QString, prezzo);
        QFETCH(QList<int>, sconti);
        QFETCH(QString, quantita);
        CampiFinti frm;
        frm.testi[CampoDettaglio::Prezzo] = prezzo;
        frm.testi[CampoDettaglio::Quantita] = quantita;
        // Percentuale::intera turns each whole number from the table into the discount at that
        // position.
        for (int i = 0; i < 3; ++i)
            frm.sconti[std::size_t(i)] = Percentuale::intera(sconti.at(i));
        frm.testi[CampoDettaglio::PrezzoScontato] = QStringLiteral("old");
        frm.testi[CampoDettaglio::TotaleRiga] = QStringLiteral("old");

        modFunzioniComuni::CalcolaTotaleRiga(frm);

        QTEST(frm.testi.value(CampoDettaglio::PrezzoScontato), "scontato");
        QTEST(frm.testi.value(CampoDettaglio::TotaleRiga), "totale");
        // The fields were written while the flag was up, and it is down again.
        QVERIFY(frm.calcoloVistoInCorso);
        QVERIFY(!frm.calcoloInCorso);
        // The typed fields are left as they were.
        QCOMPARE(frm.testi.value(CampoDettaglio::Prezzo), prezzo);
        QCOMPARE(frm.testi.value(CampoDettaglio::Quantita), quantita);
    }

    void flagDownAfterAnOverflow()
    {
        CampiFinti frm;
        frm.testi[CampoDettaglio::Prezzo] = QStringLiteral("99.999.999.999,99");
        frm.testi[CampoDettaglio::Quantita] = QStringLiteral("9999999");
        // The previous keystroke's figures must not stay to be taken for this line's.
        frm.testi[CampoDettaglio::PrezzoScontato] = QStringLiteral("99.999.999.999,99");
        frm.testi[CampoDettaglio::TotaleRiga] = QStringLiteral("999.999.989.999.999.000,01");
        try {
            modFunzioniComuni::CalcolaTotaleRiga(frm);
            QFAIL("no error");
        } catch (const Errore &errore) {
            // The call must throw Errore number 6; if it returns normally, QFAIL ends the test.
            QCOMPARE(errore.numero(), 6);
        }
        QVERIFY(!frm.calcoloInCorso);
        // Both results are emptied rather than left with the pre-filled figures, and the flag is
        // down even though the call threw.
        QCOMPARE(frm.testi.value(CampoDettaglio::PrezzoScontato), QString());
        QCOMPARE(frm.testi.value(CampoDettaglio::TotaleRiga), QString());
    }
};

QV_REGISTER_TEST(tst_CalcolaTotaleRiga);
#include "tst_CalcolaTotaleRiga.moc"
