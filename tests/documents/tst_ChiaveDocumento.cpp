/*
 * Checks documenti::NumeroLibero, which tells whether a number, year and register are still free
 * in a document table. Each row builds a fresh database with two invoices and one delivery note,
 * opens it as the program connection and compares the answer with the expected flag. The rows show
 * that a number is taken only when all three parts match in the same table. The two invoice rows,
 * with different TipoDocumento, share one numbering.
 */
#include "support/DatabaseDiProva.h"
#include "support/TestRegistry.h"

#include "core/data/ContestoProgramma.h"
#include "documents/data/ChiaveDocumento.h"

#include <QTest>

using namespace testsupport;
using documenti::ChiaveDocumento;

class tst_ChiaveDocumento : public QObject
{
    Q_OBJECT

private slots:
    // Settings are reset before each row, because every row opens its own database.
    void init() { azzeraImpostazioni(); }

    void numeroLibero_data()
    {
        QTest::addColumn<QString>("tabella");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("anno");
        QTest::addColumn<int>("registro");
        QTest::addColumn<bool>("libero");
        QTest::newRow("taken") << "Fatture" << 12 << 2005 << 1 << false;
        QTest::newRow("credit note's number taken for invoices") << "Fatture" << 13 << 2005 << 1 << false;
        // Free means no row with this exact key; a number below the highest one stored is not
        // refused.
        QTest::newRow("free number below the highest") << "Fatture" << 5 << 2005 << 1 << true;
        QTest::newRow("same number, other register") << "Fatture" << 12 << 2005 << 2 << true;
        QTest::newRow("same number, other year") << "Fatture" << 12 << 2004 << 1 << true;
        // Number 12 exists only in Fatture, so Bolle is looked up on its own.
        QTest::newRow("delivery notes apart") << "Bolle" << 12 << 2005 << 1 << true;
        QTest::newRow("delivery note taken") << "Bolle" << 3 << 2005 << 1 << false;
        // Proforma holds no rows here, so any key in it is free.
        QTest::newRow("pro-formas apart") << "Proforma" << 3 << 2005 << 1 << true;
    }
    void numeroLibero()
    {
        QFETCH(QString, tabella);
        QFETCH(int, numero);
        QFETCH(int, anno);
        QFETCH(int, registro);
        DatabaseDiProva database(QStringLiteral(
            "INSERT INTO Clienti (IDCliente, Cliente) VALUES (1, 'Cliente');"
            "INSERT INTO Fatture (NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, TipoDocumento) VALUES "
            "(12, 2005, 1, 1, 2), (13, 2005, 1, 1, 4);"
            "INSERT INTO Bolle (NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente) VALUES (3, 2005, 1, 1);"));
        database.apriComeConnessioneProgramma();
        QTEST(documenti::NumeroLibero(tabella, ChiaveDocumento{numero, anno, registro}), "libero");
    }
};

QV_REGISTER_TEST(tst_ChiaveDocumento);
#include "tst_ChiaveDocumento.moc"
