/*
 * Checks ElencoDettagli, an item model over document lines identified by a string key. It covers
 * the fixed ten columns with their headings and key role, and the display text of each cell for
 * article and descriptive lines. It also covers alignment and colour, and the key-based add,
 * replace and remove with their rejections. The last test covers how new keys are numbered across
 * both kinds of line. Two helpers build one line of each kind, with values whose formatting is
 * easy to follow.
 */
#include "support/TestRegistry.h"

#include "documents/data/ElencoDettagli.h"

#include <QColor>
#include <QSignalSpy>
#include <QTest>

using documenti::ElencoDettagli;
using documenti::RigaDettaglio;

namespace {

// Quantity -2500 thousandths reads -2,5, and price 123450 cents reads 1.234,50. The third discount
// is left empty. The total is stored as given, so the total cell shows these cents rather than
// anything recomputed from quantity, price and discounts.
RigaDettaglio rigaArticolo(const QString &chiave)
{
    RigaDettaglio r;
    r.chiave = chiave;
    r.idArticolo = 7;
    r.codice = QStringLiteral("ART1");
    r.descrizione = QStringLiteral("Vite zincata");
    r.unitaMisura = QStringLiteral("Pz");
    r.quantita = Quantita::daMillesimi(-2500);
    r.listino = 3;
    r.prezzo = Valuta::daCentesimi(123450);
    r.sconti = {Percentuale::intera(10), Percentuale::intera(5), Percentuale()};
    r.totale = Valuta::daCentesimi(-263854);
    r.codiceIva = QStringLiteral("A");
    r.idCodiceIva = 1;
    return r;
}

// Only the key, the descriptive marker, the code and the description are set; every numeric cell
// of such a line shows "-".
RigaDettaglio rigaDescrittiva(const QString &chiave)
{
    RigaDettaglio r;
    r.chiave = chiave;
    r.idArticolo = RigaDettaglio::Descrittiva;
    r.codice = QStringLiteral("***F");
    r.descrizione = QStringLiteral("Rif. vostro ordine");
    return r;
}

// Collects the display text of every column of one row, in column order.
QStringList testiRiga(const ElencoDettagli &elenco, int riga)
{
    QStringList testi;
    for (int c = 0; c < elenco.columnCount(); ++c)
        testi << elenco.index(riga, c).data().toString();
    return testi;
}

} // namespace

class tst_ElencoDettagli : public QObject
{
    Q_OBJECT

private slots:
    void intestazioni()
    {
        ElencoDettagli elenco;
        QStringList testi, chiavi;
        for (int c = 0; c < elenco.columnCount(); ++c) {
            testi << elenco.headerData(c, Qt::Horizontal).toString();
            // The column keys come from a custom role, separate from the heading text shown.
            chiavi << elenco.headerData(c, Qt::Horizontal, ElencoDettagli::RuoloChiaveColonna).toString();
        }
        QCOMPARE(testi, (QStringList{"Cod.", "Desc.", "Q.", "L.", "Prezzo", "S1", "S2", "S3", "Totale", "C.Iva"}));
        QCOMPARE(chiavi, (QStringList{"cCodice", "cDescrizione", "cQuatita", "cListino", "cPrezzo", "cSconto1", "cSconto2",
                                      "cSconto3", "cTotaleRiga", "cIva"}));
    }

    void testiDaiNumeri_data()
    {
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("articolo");
        QTest::addColumn<QString>("descrittiva");
        QTest::addColumn<bool>("aDestra");
        QTest::newRow("code") << 0 << "ART1" << "***F" << false;
        QTest::newRow("description") << 1 << "Vite zincata" << "Rif. vostro ordine" << false;
        // Thousandths are shown without trailing zeros: -2500 becomes "-2,5".
        QTest::newRow("quantity") << 2 << "-2,5" << "-" << true;
        QTest::newRow("price list") << 3 << "3" << "-" << true;
        QTest::newRow("price, Italian form") << 4 << "1.234,50" << "-" << true;
        QTest::newRow("discount 1") << 5 << "10" << "-" << true;
        QTest::newRow("discount 2") << 6 << "5" << "-" << true;
        // An empty percentage shows as "0", not as an empty cell.
        QTest::newRow("discount 3") << 7 << "0" << "-" << true;
        QTest::newRow("total as the formatter shows it") << 8 << "-2.638,54" << "-" << true;
        QTest::newRow("VAT code") << 9 << "A" << "-" << false;
    }
    void testiDaiNumeri()
    {
        QFETCH(int, colonna);
        QFETCH(bool, aDestra);
        ElencoDettagli elenco;
        QVERIFY(elenco.aggiungi(rigaArticolo(QStringLiteral("r1"))));
        QVERIFY(elenco.aggiungi(rigaDescrittiva(QStringLiteral("c2"))));
        QTEST(elenco.index(0, colonna).data().toString(), "articolo");
        QTEST(elenco.index(1, colonna).data().toString(), "descrittiva");
        const auto allineamento = elenco.index(0, colonna).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        QCOMPARE(bool(allineamento & Qt::AlignRight), aDestra);
        // Descriptive lines in blue in every cell, article lines in the list's own colour.
        QCOMPARE(elenco.index(1, colonna).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
        // An invalid foreground leaves article lines in the view's own colour.
        QVERIFY(!elenco.index(0, colonna).data(Qt::ForegroundRole).isValid());
    }

    void altriTesti_data()
    {
        QTest::addColumn<int>("millesimi");
        QTest::addColumn<QString>("digitata");
        QTest::addColumn<qint64>("prezzo");
        QTest::addColumn<int>("listino");
        QTest::addColumn<QStringList>("attesi"); // quantity, list, price
        // With nothing typed, 3000 thousandths show as "3". Price list 0 shows empty. A zero price
        // keeps two decimals: "0,00".
        QTest::newRow("whole quantity, no list, zero price") << 3000 << "" << qint64(0) << 0 << QStringList{"3", "", "0,00"};
        // Typed quantity text wins over the stored 1500 thousandths, so "1,50" stays as typed.
        QTest::newRow("quantity as typed") << 1500 << "1,50" << qint64(10000) << 10 << QStringList{"1,50", "10", "1,00"};
        // Prices are in ten-thousandths. 12345 keeps all four decimals, "1,2345", while 10000
        // above drops to the two-decimal minimum, "1,00".
        QTest::newRow("exact price keeps its decimals") << 125 << "" << qint64(12345) << 1
                                                        << QStringList{"0,125", "1", "1,2345"};
        QTest::newRow("three decimals") << 1 << "" << qint64(-12340) << 1 << QStringList{"0,001", "1", "-1,234"};
        // 12345678900 ten-thousandths trim to two decimals and gain thousands points:
        // "1.234.567,89".
        QTest::newRow("grouped price") << 1000 << "" << qint64(12345678900) << 2 << QStringList{"1", "2", "1.234.567,89"};
    }
    void altriTesti()
    {
        QFETCH(int, millesimi);
        QFETCH(QString, digitata);
        QFETCH(qint64, prezzo);
        QFETCH(int, listino);
        QFETCH(QStringList, attesi);
        RigaDettaglio r = rigaArticolo(QStringLiteral("r1"));
        r.quantita = Quantita::daMillesimi(millesimi);
        r.quantitaDigitata = digitata;
        r.prezzo = Valuta::daDecimillesimi(prezzo);
        r.listino = listino;
        const QStringList testi{ElencoDettagli::testoCella(r, ElencoDettagli::Quantita),
                                ElencoDettagli::testoCella(r, ElencoDettagli::Listino),
                                ElencoDettagli::testoCella(r, ElencoDettagli::Prezzo)};
        QCOMPARE(testi, attesi);
    }

    void aggiungiSostituisciRimuovi()
    {
        ElencoDettagli elenco;
        // Counts dataChanged only. The three additions raise none, and the in-place replacement
        // raises exactly one.
        QSignalSpy cambiati(&elenco, &QAbstractItemModel::dataChanged);
        QVERIFY(elenco.aggiungi(rigaArticolo(QStringLiteral("r1"))));
        QVERIFY(elenco.aggiungi(rigaDescrittiva(QStringLiteral("c2"))));
        QVERIFY(elenco.aggiungi(rigaArticolo(QStringLiteral("r3"))));
        // A key already present is refused, and the row count stays at 3.
        QVERIFY(!elenco.aggiungi(rigaArticolo(QStringLiteral("r1")))); // the key is taken
        QCOMPARE(elenco.rowCount(), 3);
        QCOMPARE(elenco.trova(QStringLiteral("r3")), 2);
        // A key not present gives -1, not a row.
        QCOMPARE(elenco.trova(QStringLiteral("r2")), -1);
        QCOMPARE(elenco.index(1, 0).data(ElencoDettagli::RuoloChiaveRiga).toString(), QStringLiteral("c2"));

        // A line changed in place keeps its position.
        RigaDettaglio nuova = rigaArticolo(QStringLiteral("r3"));
        nuova.descrizione = QStringLiteral("Dado");
        QVERIFY(elenco.sostituisci(QStringLiteral("r3"), nuova));
        QCOMPARE(elenco.index(2, 1).data().toString(), QStringLiteral("Dado"));
        QCOMPARE(cambiati.size(), 1);
        QVERIFY(!elenco.sostituisci(QStringLiteral("r9"), nuova));
        // A replacement is refused when it carries a key other than the one it replaces.
        QVERIFY(!elenco.sostituisci(QStringLiteral("r3"), rigaArticolo(QStringLiteral("r1")))); // another line's key

        QVERIFY(elenco.rimuovi(QStringLiteral("c2")));
        // A second removal of the same key fails, because the line is already gone.
        QVERIFY(!elenco.rimuovi(QStringLiteral("c2")));
        // Removing c2 moves r3 up from row 2 to row 1.
        QCOMPARE(testiRiga(elenco, 1).at(1), QStringLiteral("Dado"));
        QCOMPARE(elenco.righe().size(), std::size_t(2));
        QCOMPARE(elenco.righe()[0].chiave, QStringLiteral("r1"));
        QCOMPARE(elenco.righe()[1].chiave, QStringLiteral("r3"));
    }

    void nuoveChiavi()
    {
        ElencoDettagli elenco;
        QCOMPARE(elenco.nuovaChiave(false), QStringLiteral("r1"));
        // The prefix only tells the kind ("r" article, "c" descriptive), while the number comes
        // from one counter.
        QCOMPARE(elenco.nuovaChiave(true), QStringLiteral("c2")); // one numbering for both kinds
        // An editor's stored lines: the counter skips their numbers, of either kind.
        elenco.carica({rigaArticolo(QStringLiteral("r3")), rigaDescrittiva(QStringLiteral("c4")),
                       rigaArticolo(QStringLiteral("r6"))});
        // Loading does not restart the counter. It goes on from 3 and skips 3, 4 and 6, the
        // numbers the loaded keys use, giving r5 and then c7.
        QCOMPARE(elenco.nuovaChiave(false), QStringLiteral("r5"));
        QCOMPARE(elenco.nuovaChiave(true), QStringLiteral("c7"));
        elenco.svuota();
        QCOMPARE(elenco.rowCount(), 0);
    }
};

QV_REGISTER_TEST(tst_ElencoDettagli);
#include "tst_ElencoDettagli.moc"
