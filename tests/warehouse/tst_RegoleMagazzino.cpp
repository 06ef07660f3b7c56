#include "support/TestRegistry.h"

#include "core/data/modFunzioniComuni.h"
#include "documents/data/TestiDettaglio.h"
#include "warehouse/data/RegoleMagazzino.h"

#include <QTest>

using namespace magazzino;

namespace {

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
        const QString dieci = QStringLiteral("2005-01-10|2,50|2,50|25,00|10|10");
        QTest::newRow("first load") << "|0|0|0|0|0" << "carico" << "10 2,50 25,00 2005-01-10" << dieci;
        QTest::newRow("second load at another price")
            << dieci << "carico" << "5 4,00 20,00 2005-01-12" << "2005-01-12|4,00|3,00|45,00|15|15";
        QTest::newRow("average to the ten-thousandth, half to even")
            << "|0|0|0|0|0" << "carico" << "3 3,33 10,00 2005-01-10" << "2005-01-10|3,33|3,3333|10,00|3|3";
        QTest::newRow("older load: date and last cost stay")
            << "2005-03-01|3,00|3,00|30,00|10|10" << "carico" << "10 2,00 20,00 2005-02-01"
            << "2005-03-01|3,00|2,50|50,00|20|20";
        QTest::newRow("same day: the later line's cost")
            << dieci << "carico" << "10 3,50 35,00 2005-01-10" << "2005-01-10|3,50|3,00|60,00|20|20";
        QTest::newRow("back to zero: average kept")
            << dieci << "storno" << "10 2,50 25,00" << "2005-01-10|2,50|2,50|0,00|0|0";
        QTest::newRow("negative stock: average kept")
            << "2005-01-10|2,50|2,50|-5,00|-2|-2" << "carico" << "1 1,00 1,00 2005-01-11"
            << "2005-01-11|1,00|2,50|-4,00|-1|-1";
        QTest::newRow("negative value over positive stock: average kept")
            << "2005-01-10|2,50|2,50|-25,00|-10|-10" << "carico" << "11 0,10 1,10 2005-01-11"
            << "2005-01-11|0,10|2,50|-23,90|1|1";
        QTest::newRow("edit: quantity 10 to 12 at the same price")
            << dieci << "differenza" << "10 2,50 25,00 > 12 2,50 30,00 2005-01-10" << "2005-01-10|2,50|2,50|30,00|12|12";
        QTest::newRow("edit: 10 to 10,00 changes nothing")
            << dieci << "differenza" << "10 2,50 25,00 > 10,00 2,50 25,00 2005-01-10" << dieci;
        QTest::newRow("edit: new price, same total: average follows the quantity")
            << dieci << "differenza" << "10 2,50 25,00 > 5 5,00 25,00 2005-01-11" << "2005-01-11|5,00|5,00|25,00|5|5";
        QTest::newRow("edit of an older load: last cost and date stay")
            << "2005-03-01|3,00|2,75|55,00|20|20" << "differenza" << "10 2,50 25,00 > 10 2,00 20,00 2005-02-01"
            << "2005-03-01|3,00|2,50|50,00|20|20";
        QTest::newRow("edit down to zero: average kept")
            << dieci << "differenza" << "10 2,50 25,00 > 0 2,50 0 2005-01-10" << "2005-01-10|2,50|2,50|0,00|0|0";
    }
    void regole()
    {
        QFETCH(QString, prima);
        QFETCH(QString, operazione);
        QFETCH(QString, dati);
        GiacenzaArticolo g = giacenza(prima);
        if (operazione == QLatin1String("carico")) {
            const int spazio = int(dati.lastIndexOf(QLatin1Char(' ')));
            ApplicaCarico(g, riga(dati.left(spazio)), QDate::fromString(dati.mid(spazio + 1), Qt::ISODate));
        } else if (operazione == QLatin1String("storno")) {
            StornaCarico(g, riga(dati));
        } else {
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
