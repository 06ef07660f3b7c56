/*
 * Checks CausaleBolla built from an option number and a typed text. Each data row gives the
 * expected caption, type letter, causale and testo. Every row is then read back through daTipo,
 * and must give the same option and testo. Further cases show that a stored free text comes back
 * unchanged and that an unknown or empty letter gives nothing.
 */
#include "support/TestRegistry.h"

#include "documents/data/CausaleBolla.h"

#include <QTest>

using documenti::CausaleBolla;

class tst_CausaleBolla : public QObject
{
    Q_OBJECT

private slots:
    void opzioni_data()
    {
        QTest::addColumn<int>("opzione");
        QTest::addColumn<QString>("altro");
        QTest::addColumn<QString>("didascalia");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("causale");
        QTest::addColumn<QString>("testo");
        // For options 0 to 3 the causale is fixed, and testo is the type letter followed by it: V
        // plus VENDITA gives VVENDITA.
        QTest::newRow("sale") << 0 << "" << "Vendita" << "V" << "VENDITA" << "VVENDITA";
        QTest::newRow("return") << 1 << "" << "Reso" << "R" << "RESO" << "RRESO";
        QTest::newRow("sample") << 2 << "" << "Campione" << "C" << "CAMPIONE" << "CCAMPIONE";
        QTest::newRow("viewing, letter W") << 3 << "" << "Visione" << "W" << "VISIONE" << "WVISIONE";
        // Option 0 with text typed still gives VENDITA, so only option 4 uses what is typed.
        QTest::newRow("typed text ignored but for Altro") << 0 << "riparazione" << "Vendita" << "V" << "VENDITA" << "VVENDITA";
        // With option 4 the typed text is put in capitals, accents included, and joined after the
        // letter A.
        QTest::newRow("other, in capitals") << 4 << "conto lavorazione" << "Altro" << "A" << "CONTO LAVORAZIONE"
                                            << "ACONTO LAVORAZIONE";
        QTest::newRow("other, accents in capitals") << 4 << "perché sì" << "Altro" << "A" << "PERCHÉ SÌ" << "APERCHÉ SÌ";
        // The entry window's box takes 21 characters; a longer stored text is never cut.
        QTest::newRow("other, longer than the box") << 4 << "abcdefghijklmnopqrstuvwxyz" << "Altro" << "A"
                                                    << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << "AABCDEFGHIJKLMNOPQRSTUVWXYZ";
        // With nothing typed the causale is empty and testo is the letter A alone.
        QTest::newRow("other, empty") << 4 << "" << "Altro" << "A" << "" << "A";
    }
    void opzioni()
    {
        QFETCH(int, opzione);
        QFETCH(QString, altro);
        // The int column is cast straight to the enum, so the rows pair 0 to 4 with the captions
        // in that order.
        const CausaleBolla causale(static_cast<CausaleBolla::Opzione>(opzione), altro);
        QTEST(CausaleBolla::didascalia(causale.opzione()), "didascalia");
        QTEST(causale.tipo(), "tipo");
        QTEST(causale.causaleTrasporto(), "causale");
        QTEST(causale.testo(), "testo");

        // What is stored reads back as the same option and text.
        const auto letta = CausaleBolla::daTipo(causale.tipo(), causale.causaleTrasporto());
        QVERIFY(letta);
        QCOMPARE(letta->opzione(), causale.opzione());
        QCOMPARE(letta->testo(), causale.testo());
    }

    // A stored reason reads back whole and as it was written.
    void altroMemorizzatoIntero()
    {
        const QString memorizzata = QStringLiteral("Conto lavorazione presso terzi");
        // Here the stored text is in mixed case and comes back exactly as written, not put in
        // capitals.
        const auto letta = CausaleBolla::daTipo(QStringLiteral("A"), memorizzata);
        QVERIFY(letta);
        QCOMPARE(letta->causaleTrasporto(), memorizzata);
    }

    void letteraSconosciuta()
    {
        // X is none of the letters V, R, C, W or A that the table produces, so nothing is read
        // back; an empty letter and text fail the same way.
        QVERIFY(!CausaleBolla::daTipo(QStringLiteral("X"), QStringLiteral("VENDITA")));
        QVERIFY(!CausaleBolla::daTipo(QString(), QString()));
    }
};

QV_REGISTER_TEST(tst_CausaleBolla);
#include "tst_CausaleBolla.moc"
