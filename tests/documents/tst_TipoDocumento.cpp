/*
 * Checks the fixed data for each document type number from 1 to 5: its title, its header and
 * detail tables, the column that links them, and whether it has due dates. Numbers outside that
 * range give no type. tipi also checks that inFatture is true exactly when the header table is
 * "Fatture".
 */
#include "support/TestRegistry.h"

#include "documents/data/TipoDocumento.h"

#include <QTest>

using documenti::TipoDocumento;

class tst_TipoDocumento : public QObject
{
    Q_OBJECT

private slots:
    void tipi_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("testata");
        QTest::addColumn<QString>("dettagli");
        QTest::addColumn<QString>("collegamento");
        QTest::addColumn<bool>("scadenze");
        QTest::newRow("delivery note") << 1 << "Documento di Trasporto" << "Bolle" << "Bolle_Dettagli" << "IDBolla" << false;
        QTest::newRow("invoice") << 2 << "Fattura" << "Fatture" << "Fatture_Dettagli" << "IDFattura" << true;
        // The pro-forma has its own tables but still links through IDFattura.
        QTest::newRow("pro-forma") << 3 << "Preventivo di Spesa" << "Proforma" << "Proforma_Dettagli" << "IDFattura" << false;
        QTest::newRow("credit note") << 4 << "Nota di credito" << "Fatture" << "Fatture_Dettagli" << "IDFattura" << true;
        QTest::newRow("debit note") << 5 << "Nota di debito" << "Fatture" << "Fatture_Dettagli" << "IDFattura" << true;
    }
    void tipi()
    {
        QFETCH(int, numero);
        const auto tipo = documenti::tipoDaNumero(numero);
        // tipoDaNumero gives a value that tests false when the number has no type; it is checked
        // before being dereferenced.
        QVERIFY(tipo);
        const auto &dati = documenti::datiTipo(*tipo);
        QTEST(dati.titolo, "titolo");
        QTEST(dati.tabellaTestata, "testata");
        QTEST(dati.tabellaDettagli, "dettagli");
        QTEST(dati.colonnaCollegamento, "collegamento");
        QTEST(dati.conScadenze, "scadenze");
        QCOMPARE(documenti::inFatture(*tipo), dati.tabellaTestata == QLatin1String("Fatture"));
    }

    void numeriFuoriDallaScala()
    {
        // 0, 6 and -1 are the nearest values on either side of 1 to 5, plus a negative one.
        QVERIFY(!documenti::tipoDaNumero(0));
        QVERIFY(!documenti::tipoDaNumero(6));
        QVERIFY(!documenti::tipoDaNumero(-1));
    }
};

QV_REGISTER_TEST(tst_TipoDocumento);
#include "tst_TipoDocumento.moc"
