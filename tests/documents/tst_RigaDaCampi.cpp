/*
 * Checks how RigaArticoloDaCampi and RigaDescrittivaDaCampi turn a fake detail form's texts, keyed
 * by CampoDettaglio, into a RigaDettaglio, and how ElencoDettagli::testoCella then shows it. The
 * article id comes from frm.id, and the VAT id from the second member of the frm.voci entry picked
 * by frm.selezionata.
 */
#include "support/TestRegistry.h"

#include "CampiFinti.h"
#include "documents/data/ElencoDettagli.h"
#include "documents/data/RigaDaCampi.h"

#include <QTest>

using documenti::CampoDettaglio;
using documenti::ElencoDettagli;
using documenti::RigaDettaglio;
using testdocumenti::CampiFinti;

class tst_RigaDaCampi : public QObject
{
    Q_OBJECT

private slots:
    void rigaArticolo_data()
    {
        QTest::addColumn<QString>("listino");
        QTest::addColumn<QString>("prezzo");
        QTest::addColumn<QString>("quantita");
        QTest::addColumn<int>("voce");
        QTest::addColumn<int>("numeroListino");
        QTest::addColumn<qint64>("decimillesimi");
        QTest::addColumn<QString>("cellaListino");
        QTest::addColumn<QString>("iva");
        // "1.234,50" is parsed to 12345000 ten-thousandths.
        QTest::newRow("list 3, formatted price") << "3" << "1.234,50" << "2" << 1 << 3 << qint64(12345000) << "3" << "B";
        // An empty list becomes 0, yet its cell stays empty; the quantity "1,5" is shown as typed.
        QTest::newRow("no list chosen: 0, read back as a number") << "" << "0" << "1,5" << 4 << 0 << qint64(0) << "" << "E";
        // "0,6633" keeps all four decimals as 6633 instead of being rounded to the cent, and a
        // negative quantity is accepted.
        QTest::newRow("price with four decimals kept") << "10" << "0,6633" << "-2" << 0 << 10 << qint64(6633) << "10" << "A";
    }
    void rigaArticolo()
    {
        CampiFinti frm;
        QFETCH(QString, listino);
        QFETCH(QString, prezzo);
        QFETCH(QString, quantita);
        QFETCH(int, voce);
        frm.testi = {{CampoDettaglio::CodiceArticolo, QStringLiteral("VITE10")},
                     {CampoDettaglio::Descrizione, QStringLiteral("Vite zincata 10")},
                     {CampoDettaglio::UnitaMisura, QStringLiteral("Pz")},
                     {CampoDettaglio::Quantita, quantita},
                     {CampoDettaglio::Listino, listino},
                     {CampoDettaglio::Prezzo, prezzo},
                     {CampoDettaglio::TotaleRiga, QStringLiteral("1.111,11")}};
        frm.id = 42;
        frm.selezionata = voce;
        const ScontiInCascata sconti{Percentuale::intera(10), Percentuale::intera(5), Percentuale()};

        const RigaDettaglio riga = documenti::RigaArticoloDaCampi(frm, QStringLiteral("r7"), sconti);

        QCOMPARE(riga.chiave, QStringLiteral("r7"));
        QCOMPARE(riga.idArticolo, qint64(42));
        QCOMPARE(riga.codice, QStringLiteral("VITE10"));
        QCOMPARE(riga.unitaMisura, QStringLiteral("Pz"));
        QTEST(riga.listino, "numeroListino");
        QTEST(qint64(riga.prezzo.decimillesimi()), "decimillesimi");
        QCOMPARE(riga.sconti, sconti);
        // The total text "1.111,11" is parsed to 11111100, regardless of price and quantity.
        QCOMPARE(qint64(riga.totale.decimillesimi()), qint64(11111100));
        QCOMPARE(riga.idCodiceIva, frm.voci.at(voce).second);
        QTEST(riga.codiceIva, "iva");
        QVERIFY(riga.valida());
        // The list shows the quantity as typed and the list number it was given.
        QCOMPARE(ElencoDettagli::testoCella(riga, ElencoDettagli::Quantita), quantita);
        QTEST(ElencoDettagli::testoCella(riga, ElencoDettagli::Listino), "cellaListino");
    }

    void rigaDescrittiva()
    {
        CampiFinti frm;
        frm.testi = {{CampoDettaglio::CodiceArticolo, QStringLiteral("***f")},
                     {CampoDettaglio::Descrizione, QStringLiteral("Merce in visione")},
                     {CampoDettaglio::Quantita, QStringLiteral("3")}};
        frm.id = 42;
        frm.selezionata = 0;
        const RigaDettaglio riga = documenti::RigaDescrittivaDaCampi(frm, QStringLiteral("c2"));
        QCOMPARE(riga.chiave, QStringLiteral("c2"));
        QCOMPARE(riga.idArticolo, RigaDettaglio::Descrittiva);
        // The lowercase code typed on the form is upper-cased.
        QCOMPARE(riga.codice, QStringLiteral("***F"));
        QCOMPARE(riga.descrizione, QStringLiteral("Merce in visione"));
        // A descriptive line is not valid and has no VAT code, and its quantity cell shows "-"
        // even though "3" was typed.
        QVERIFY(!riga.valida());
        QCOMPARE(riga.codiceIva, QString());
        QCOMPARE(ElencoDettagli::testoCella(riga, ElencoDettagli::Quantita), QStringLiteral("-"));
    }
};

QV_REGISTER_TEST(tst_RigaDaCampi);
#include "tst_RigaDaCampi.moc"
