/*
 * Checks db::erroreDeiValori over a table of cases, each giving where the error comes from, its
 * number and the expected verdict. Errors from the database are built as db::DbError and those
 * from value conversions as a plain Errore.
 */
#include "support/TestRegistry.h"

#include "platform/db/DbError.h"
#include "platform/db/ErroreDeiValori.h"

#include <QTest>
#include <sqlite3.h>

// Whether asking the user to check the entries can mend a refused write: numbers alone cannot
// tell, since the database's own codes meet the conversion errors' (a full disk is 13, a locked
// table 6).
class tst_ErroreDeiValori : public QObject
{
    Q_OBJECT

private slots:
    void origine_data()
    {
        QTest::addColumn<bool>("delDatabase");
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("deiValori");
        QTest::newRow("text that is not a number") << false << 13 << true;
        QTest::newRow("number too large for its type") << false << 6 << true;
        QTest::newRow("invalid use of Null") << false << 94 << false;
        // The program's own database codes count as errors in the values: duplicate key, empty
        // required text and a reference to a missing row. These rows use the db enum values, not
        // raw numbers.
        QTest::newRow("duplicate") << true << int(db::ChiaveDuplicata) << true;
        QTest::newRow("empty required text") << true << int(db::CampoVuoto) << true;
        QTest::newRow("reference to a missing row") << true << int(db::RecordCorrelati) << true;
        // Storage and locking failures from SQLite, including the extended code
        // SQLITE_IOERR_WRITE, are not the entries' fault.
        QTest::newRow("full disk") << true << SQLITE_FULL << false;
        QTest::newRow("locked table") << true << SQLITE_LOCKED << false;
        QTest::newRow("locked file") << true << SQLITE_BUSY << false;
        QTest::newRow("read-only file") << true << SQLITE_READONLY << false;
        QTest::newRow("disk I/O") << true << SQLITE_IOERR_WRITE << false;
        QTest::newRow("row deleted meanwhile") << true << int(db::NessunRecord) << false;
    }
    void origine()
    {
        QFETCH(bool, delDatabase);
        QFETCH(int, numero);
        QFETCH(bool, deiValori);
        const QString descrizione = QStringLiteral("descrizione");
        // Both branches pass the same number and text, so the only thing that changes is the type
        // of the error handed to erroreDeiValori.
        if (delDatabase)
            QCOMPARE(db::erroreDeiValori(db::DbError(numero, descrizione)), deiValori);
        else
            QCOMPARE(db::erroreDeiValori(Errore(numero, descrizione)), deiValori);
    }
};

QV_REGISTER_TEST(tst_ErroreDeiValori);
#include "tst_ErroreDeiValori.moc"
