/*
 * Table-driven check of risolviCodiciPagina. %p becomes the page number, %P the page count and %D
 * the date passed in, written as day/month/year with two-digit day and month. Any other percent
 * sequence, including a lone % at the end, stays as written. The date is fixed so the expected
 * strings do not depend on today.
 */
#include "support/TestRegistry.h"

#include "platform/report/data/CodiciPagina.h"

#include <QTest>

class tst_CodiciPagina : public QObject
{
    Q_OBJECT

private slots:
    void codici_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<int>("pagine");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("page of pages") << "%p di %P" << 2 << 5 << "2 di 5";
        QTest::newRow("with a dash") << "%p - %P" << 12 << 12 << "12 - 12";
        QTest::newRow("date") << "Stampato il %D" << 1 << 1 << "Stampato il 07/03/2026";
        QTest::newRow("codes together") << "%P%p%D" << 3 << 4 << "4307/03/2026";
        QTest::newRow("no codes") << "Pag." << 1 << 1 << "Pag.";
        // Lowercase %d is not the date code: codes are case-sensitive.
        QTest::newRow("other letters stay") << "100% %x %d" << 1 << 1 << "100% %x %d";
        QTest::newRow("percent at the end") << "sconto %" << 1 << 1 << "sconto %";
    }
    void codici()
    {
        QFETCH(QString, testo);
        QFETCH(int, pagina);
        QFETCH(int, pagine);
        QFETCH(QString, atteso);
        QCOMPARE(report::risolviCodiciPagina(testo, pagina, pagine, QDate(2026, 3, 7)), atteso);
    }
};

QV_REGISTER_TEST(tst_CodiciPagina);
#include "tst_CodiciPagina.moc"
